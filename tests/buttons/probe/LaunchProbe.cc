// Writes "<its own path>.ran", so that a test can tell which program was started.

#include <windows.h>

int main()
{
    char szPath[MAX_PATH + 8] = {};
    const DWORD nLength = ::GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    if (nLength == 0 || nLength >= MAX_PATH)
        return 1;
    lstrcatA(szPath, ".ran");
    const HANDLE hFile = ::CreateFileA(szPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return 1;
    ::CloseHandle(hFile);
    return 0;
}
