/*
 * Plays the second program in a drag between two processes. OfferDrag() shows a small window and
 * pumps messages until a button press, which makes the window procedure build the data and run the
 * drag. The resulting drop effect travels back through the quit message as the return value, where
 * the trial reads it as the exit code.
 */
#include "Damage.h"
#include "Soak.h"

#include <tvkctl/dragdrop/RunningDrag.h>
#include <tvkfwk/ole/DataSource.h>

#include <cstring>
#include <iostream>
#include <string>

namespace
{
struct Offer
{
    CLIPFORMAT format;
    OfferKind kind;
    DWORD dwTargetProcess;
    Random random;
};

// The way from OfferDrag() to the window procedure. It points to a local there, so it is valid
// just while that function runs.
Offer* g_pOffer = nullptr;

std::string MakeData(Offer& offer)
{
    std::string data;
    const auto append = [&](const void* pBytes, size_t nSize) { data.append(static_cast<const char*>(pBytes), nSize); };
    if (offer.kind != OfferKind::Noise)
    {
        // Any kind other than Noise starts with a ticket, which names this process for OwnTicket
        // and otherwise the process given on the command line.
        const WDragTicket ticket{offer.kind == OfferKind::OwnTicket ? ::GetCurrentProcessId() : offer.dwTargetProcess,
                                 static_cast<DWORD>(offer.random() % 64)};
        append(&ticket, sizeof ticket);
    }
    const size_t nMore = offer.random() % 48;
    for (size_t i = 0; i < nMore; ++i)
        data += static_cast<char>(offer.random());
    return data;
}

DROPEFFECT DragData(Offer& offer)
{
    const std::string data = MakeData(offer);
    // The extra byte keeps the size above 0, since noise may come out empty and an empty movable
    // block has no memory to lock.
    const HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE, data.size() + 1);
    if (!hBlock)
        return DROPEFFECT_NONE;
    std::memcpy(::GlobalLock(hBlock), data.data(), data.size());
    ::GlobalUnlock(hBlock);
    COleDataSource source;
    source.CacheGlobalData(offer.format, hBlock);
    return source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE);
}

LRESULT CALLBACK OfferWindowProc(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    if (nMessage == WM_LBUTTONDOWN)
    {
        ::SetWindowText(hWnd, kOfferDragging);
        // Does not return until the drag ends. The title is changed before it because the trial
        // polls that title to see that the press arrived.
        const DROPEFFECT dwEffect = DragData(*g_pOffer);
        std::cout << "effect: " << dwEffect << std::endl;
        ::PostQuitMessage(static_cast<int>(dwEffect));
        return 0;
    }
    return ::DefWindowProc(hWnd, nMessage, wParam, lParam);
}
} // namespace

int OfferDrag(int argc, char** argv)
{
    // Differs from the drop effects this drag allows, so a run without a drag can be told from a
    // refused one.
    constexpr int kNoGesture = 100;
    constexpr UINT_PTR kGiveUpTimer = 1;
    if (argc < 6)
        return kNoGesture;
    Offer offer{static_cast<CLIPFORMAT>(::RegisterClipboardFormat(argv[2])), static_cast<OfferKind>(std::stoi(argv[3])),
                static_cast<DWORD>(std::stoul(argv[4])), Random(std::stoull(argv[5]))};
    g_pOffer = &offer;
    ::OleInitialize(nullptr);

    const WNDCLASS windowClass{.lpfnWndProc = OfferWindowProc,
                               .hInstance = ::GetModuleHandle(nullptr),
                               .hCursor = ::LoadCursor(nullptr, IDC_ARROW),
                               .hbrBackground = ::GetSysColorBrush(COLOR_HIGHLIGHT),
                               .lpszClassName = kOfferWindowClass};
    ::RegisterClass(&windowClass);
    const HWND hWnd = ::CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kOfferWindowClass, "Offer", WS_POPUP, 0, 0, 48,
                                       48, nullptr, nullptr, windowClass.hInstance, nullptr);
    ::ShowWindow(hWnd, SW_SHOWNOACTIVATE);
    ::SetTimer(hWnd, kGiveUpTimer, 30000, nullptr);

    MSG msg;
    while (::GetMessage(&msg, nullptr, 0, 0) > 0)
    {
        // Limits the wait for a press to 30 seconds; a drag in progress is not cut off here.
        if (msg.message == WM_TIMER && msg.wParam == kGiveUpTimer)
            return kNoGesture;
        ::DispatchMessage(&msg);
    }
    ::DestroyWindow(hWnd);
    ::OleUninitialize();
    return static_cast<int>(msg.wParam);
}
