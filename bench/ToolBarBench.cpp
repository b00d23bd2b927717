/*
 * Measures toolbars against the system's own controls, against a window that copies one bitmap,
 * and against themselves at another size. MakeBars gives a case its bars, which the library keeps
 * in a list of its own and finds by ID, so each call replaces those of the last. SystemControls
 * builds the comparable system toolbar or rebar in the same frame. The loading cases first save
 * the bars, then time reading them back with TimeLoading; whatever is not to be measured stays
 * outside the call to Time.
 */
#include "support/BenchHost.h"
#include "support/Harness.h"

#include <tvkctl/hover/Hover.h>
#include <tvkfwk/files/MemFile.h>
#include <tvkfwk/gdi/ImageList.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/toolbar.h>

#include <numeric>

namespace
{
constexpr int LONG_BAR = 40;
constexpr int BAR_COUNT = 20;
constexpr int BAR_LENGTH = 25;
constexpr UINT FIRST_BAR = 1;
constexpr RECT LONG_BAR_RECT{0, 800, 976, 834};

/// Makes the host's bars anew: so many, in a row each, with so many buttons.
void MakeBars(BenchHost& host, int nBars, int nButtons)
{
    // The old bars go first, because the new ones take the same IDs, from FIRST_BAR on.
    WTavikToolBar::DeleteTavikToolBars(&host.Frame());
    WTavikToolBar::LoadTavikToolBars(&host.Frame(), nullptr, FALSE);
    std::vector<UINT> commands(nButtons);
    for (int nBar = 0; nBar < nBars; ++nBar)
    {
        CRect rect;
        UINT nPosition = DOCKPOS_TOP;
        WTavikToolBar::CreateNewToolBar("", FIRST_BAR + nBar, rect, nPosition);
        // Each bar gets a run of commands of its own: with 25 buttons, bar 2 starts at CMD_FIRST +
        // 50. The largest use, 20 bars of 250, needs 5,000 commands and stays within CMD_LAST.
        std::iota(commands.begin(), commands.end(), CMD_FIRST + nBar * nButtons);
        WTavikToolBar& bar = *WTavikToolBar::FindToolbar(FIRST_BAR + nBar);
        bar.SetItems(commands.data(), nButtons);
        bar.UpdateToolBar();
    }
    Repaint(host.Frame().m_hWnd);
}

/// The time to load and lay out the bars of a file, or with null of the user's file, and perhaps to paint them.
double TimeLoading(CFrameWnd& frame, CFile* pFile, bool bPaint)
{
    // Removing the old bars and closing the gap they leave happens before the clock starts.
    WTavikToolBar::DeleteTavikToolBars(&frame);
    frame.RecalcLayout();
    // A round before this one has read the file to its end.
    if (pFile)
        pFile->SeekToBegin();
    return Time([&] {
        WTavikToolBar::LoadTavikToolBars(&frame, nullptr, TRUE, pFile);
        frame.RecalcLayout();
        if (bPaint)
            Repaint(frame.m_hWnd);
    });
}

/// Makes the system's toolbars with the images that the host's buttons have.
class SystemControls
{
public:
    // The common control classes must be registered before a toolbar or rebar window can be
    // created.
    explicit SystemControls(CWnd& parent) : m_parent(parent)
    {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES | ICC_COOL_CLASSES};
        ::InitCommonControlsEx(&classes);
        m_images.Create(SMALL_IMAGE_SIZE.cx, SMALL_IMAGE_SIZE.cy, ILC_COLOR24 | ILC_MASK, BenchHost::IMAGE_COUNT, 1);
        for (int i = 0; i < BenchHost::IMAGE_COUNT; ++i)
            AddImage(i);
    }

    // The control is told the size of TBBUTTON before it is given buttons, as it requires. It uses
    // the image list without owning it, so this object must outlive the bars it makes.
    HWND MakeToolBar(HWND hParent, const CRect& rect, int nButtons) const
    {
        const HWND hBar = MakeWindow(TOOLBARCLASSNAME, TBSTYLE_FLAT | CCS_NORESIZE | CCS_NOPARENTALIGN, hParent, rect);
        ::SendMessage(hBar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        ::SendMessage(hBar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_images.GetSafeHandle()));
        std::vector<TBBUTTON> buttons;
        // Images repeat after IMAGE_COUNT, so button 23 shows image 3, as in the host's item
        // table. A string index of -1 leaves the button without text.
        for (int i = 0; i < nButtons; ++i)
            buttons.push_back({.iBitmap = i % BenchHost::IMAGE_COUNT,
                               .idCommand = CMD_FIRST + i,
                               .fsState = TBSTATE_ENABLED,
                               .iString = -1});
        ::SendMessage(hBar, TB_ADDBUTTONS, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
        return hBar;
    }

    HWND MakeRebar(int nBars, int nButtons) const
    {
        const HWND hRebar = MakeWindow(REBARCLASSNAME, RBS_VARHEIGHT | RBS_BANDBORDERS | WS_CLIPCHILDREN,
                                       m_parent.m_hWnd, m_parent.GetClientRect());
        for (int i = 0; i < nBars; ++i)
        {
            // RBBS_BREAK starts each band on a new line, which gives one bar to a row as MakeBars
            // does.
            REBARBANDINFO band{REBARBANDINFO_V6_SIZE, RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE, RBBS_BREAK};
            // The toolbar starts without a size; the band's minimum child size gives it room for
            // all its buttons.
            band.hwndChild = MakeToolBar(hRebar, CRect(0, 0, 0, 0), nButtons);
            band.cxMinChild = nButtons * TB_SMALL_BUTTON.cx;
            band.cyMinChild = TB_SMALL_BUTTON.cy;
            ::SendMessage(hRebar, RB_INSERTBAND, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));
        }
        return hRebar;
    }

private:
    static HWND MakeWindow(const char* pszClass, DWORD dwStyle, HWND hParent, const CRect& rect)
    {
        return ::CreateWindow(pszClass, "", WS_CHILD | WS_VISIBLE | CCS_NODIVIDER | dwStyle, rect.left, rect.top,
                              rect.Width(), rect.Height(), hParent, nullptr, nullptr, nullptr);
    }

    // An image list wants its images side by side, and the strip has them one below the other.
    void AddImage(int nRow)
    {
        // Pixels of this colour become the transparent part when the image is added.
        constexpr COLORREF BACKGROUND = RGB(192, 192, 192);
        const auto [cx, cy] = SMALL_IMAGE_SIZE;
        CClientDC screen(nullptr);
        CBitmap strip, image;
        strip.LoadBitmap(IDB_COMMON_IMAGES_SMALL);
        image.CreateCompatibleBitmap(&screen, cx, cy);
        {
            // The device contexts end with this scope, because a bitmap must not be selected into
            // one while the image list reads it.
            CDC from, to;
            from.CreateCompatibleDC(&screen);
            to.CreateCompatibleDC(&screen);
            const SelectedObject source(from, strip), target(to, image);
            to.BitBlt(0, 0, cx, cy, &from, 0, nRow * cy, SRCCOPY);
        }
        ::ImageList_AddMasked(m_images.GetSafeHandle(), image, BACKGROUND);
    }

    CWnd& m_parent;
    CImageList m_images;
};

/// Moves the mouse to and fro between two buttons of a bar, and repaints what that changes.
Round HoverRound(Report& report, HWND hBar, int y)
{
    // The flag outlives a round. After 100 moves it is false again and the mouse is at 275, so the
    // next round's first move, to 250, changes buttons too.
    return Repeated(100, [&report, hBar, y, bLeft = false]() mutable {
        bLeft = !bLeft;
        ::SendMessage(hBar, WM_MOUSEMOVE, 0, MAKELPARAM(bLeft ? 250 : 275, y));
        // This must be asked before UpdateWindow, which empties the update region.
        report.Require(::GetUpdateRect(hBar, nullptr, FALSE), "the mouse makes another button hot");
        ::UpdateWindow(hBar);
    });
}
} // namespace

BENCHMARK(toolbar, Painting)
{
    BenchHost host;
    MakeBars(host, 1, LONG_BAR);
    const HWND hOurs = WTavikToolBar::FindToolbar(FIRST_BAR)->m_hWnd;
    const SystemControls system(host.Frame());
    // The bar lies at the bottom of the frame, away from ours at the top, so that neither covers
    // the other.
    const HWND hTheirs = system.MakeToolBar(host.Frame().m_hWnd, LONG_BAR_RECT, LONG_BAR);
    PumpMessages();

    report.Compare("repaint a bar of 40 buttons / the system toolbar", 0.2, Repeated(20, [&] { Repaint(hOurs); }),
                   Repeated(20, [&] { Repaint(hTheirs); }));

    ::SendMessage(hOurs, WM_TVK_MOUSEENTER, reinterpret_cast<WPARAM>(hOurs), 0);
    report.Compare("the hot button moves, repainted / the system toolbar", 1, HoverRound(report, hOurs, 16),
                   HoverRound(report, hTheirs, 10));
    ::DestroyWindow(hTheirs);
}

BENCHMARK(toolbar, Loading)
{
    BenchHost host;
    CFrameWnd& frame = host.Frame();
    MakeBars(host, BAR_COUNT, BAR_LENGTH);
    // Writes the file that TimeLoading reads when it is given null.
    WTavikToolBar::SaveTavikToolBars();

    const SystemControls system(frame);
    const auto loadOurs = [&] {
        const double dTime = TimeLoading(frame, nullptr, true);
        report.Require(WTavikToolBar::GetNumToolBars() == BAR_COUNT, "all bars are loaded");
        // TimeLoading deletes the bars anyway; doing so here as well clears the frame for the
        // rebar, whose round comes next.
        WTavikToolBar::DeleteTavikToolBars(&frame);
        frame.RecalcLayout();
        return dTime;
    };
    const auto makeTheirs = [&] {
        HWND hRebar = nullptr;
        // Making and painting are both timed. The handle is kept so that the rebar can be
        // destroyed off the clock.
        const double dTime = Time([&] { Repaint(hRebar = system.MakeRebar(BAR_COUNT, BAR_LENGTH)); });
        ::DestroyWindow(hRebar);
        return dTime;
    };
    report.Compare("load and paint 20 bars of 25 buttons / the system rebar", 0.5, loadOurs, makeTheirs);
}

BENCHMARK(toolbar, IdleUpdate)
{
    BenchHost host;
    MakeBars(host, BAR_COUNT, BAR_LENGTH);
    const FloorWindow floor(host.Frame(), LONG_BAR_RECT);
    PumpMessages();

    const auto update = [&] { host.Frame().SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE); };
    report.Compare("idle update of 500 items, none changing / the floor", 10, Repeated(20, update),
                   Repeated(100, [&] { Repaint(floor.m_hWnd); }));
    // The rounds paint only the floor window, so an area that an update had invalidated on a bar
    // would still be waiting here.
    for (const WTavikToolBar* pBar : *WTavikToolBar::GetToolBarArray())
        report.Require(!::GetUpdateRect(pBar->m_hWnd, nullptr, FALSE), "the idle update invalidates nothing");
}

BENCHMARK(toolbar, ButtonHeap)
{
    // The difference between two bars counts what each further button costs, whatever a bar costs by itself. The
    // commands of the further buttons are new to the library, so that what it keeps for a command counts too.
    constexpr int FEW = 100;
    constexpr int MORE = 1000;
    BenchHost host;
    MakeBars(host, 1, FEW);
    const double dFew = HeapBytesInUse();
    // MakeBars removes the bar of 100 first, so this reading covers one bar of 1,100 and the
    // difference is 1,000 buttons. A growth of 900,000 bytes would give 900, within the limit of
    // 1,024.
    MakeBars(host, 1, FEW + MORE);
    const double dMore = HeapBytesInUse();
    report.Require(WTavikToolBar::FindToolbar(FIRST_BAR)->GetItemArray()->GetSize() == FEW + MORE,
                   "the bar holds all the buttons");
    report.Figure("heap bytes of one plain button (1,000 more on a bar)", 1024, (dMore - dFew) / MORE);
}

BENCHMARK(toolbar, Growth)
{
    BenchHost host;
    CMemFile few, many;
    MakeBars(host, BAR_COUNT, BAR_LENGTH);
    WTavikToolBar::SaveTavikToolBars(nullptr, &few);
    MakeBars(host, BAR_COUNT, 10 * BAR_LENGTH);
    WTavikToolBar::SaveTavikToolBars(nullptr, &many);

    const auto load = [&](CFile& file) -> Round {
        return [&] {
            const double dTime = TimeLoading(host.Frame(), &file, false);
            const WTBIArray& items = *WTavikToolBar::FindToolbar(FIRST_BAR)->GetItemArray();
            // If the last item of the first bar is visible, the layout has reached the end of that
            // bar. The check comes after the timing and adds nothing to it.
            report.Require(items[items.GetUpperBound()]->IsItemVisible(), "the items are laid out");
            return dTime;
        };
    };
    // Ten times the items may take twelve times as long: growth in proportion passes, while
    // quadratic growth would come near 100.
    report.Compare("load and lay out 5,000 items / 500 items", 12, load(many), load(few));
}
