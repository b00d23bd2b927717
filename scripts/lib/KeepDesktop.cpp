// Wine closes its virtual desktop when the last program leaves it. This one never leaves.

#include <cstdio>
#include <windows.h>

int main()
{
    GetDesktopWindow();
    std::puts("ready");
    std::fflush(stdout);
    Sleep(INFINITE);
}
