/*
 * Opens the appearance editor as a user would and turns image pixels, palette entries and scroll
 * positions into mouse input. OpenEditor must come first, since it sets the sheet and page that
 * the other helpers use, and Close clears both again.
 */
#include "ButtonEditorTest.h"

#include <tvkui/core/TBBitmapManager.h>

#include <tvkctl/grid/GridPickerCtrl.h>

void ButtonEditorTest::TearDown()
{
    // A test that ends early can leave the sheet open, and it has to go before the host does. The
    // window check covers a handle whose sheet has already closed.
    if (sheet && ::IsWindow(sheet))
        Close("Cancel");
    HostTest::TearDown();
}

WStdBtnPropPage& ButtonEditorTest::OpenEditor(UINT nID)
{
    // The right click below relies on customize mode, so the change has to settle first.
    WTavikToolBar::SetCustomizeMode(TRUE);
    Settle();
    user.RightClick(ButtonOf(nID, "Standard"));
    user.Click(MenuEntry("Button Appearance..."));
    sheet = FindWindowTitled(SHEET_TITLE);
    if (!sheet)
        throw std::runtime_error("the appearance editor did not open");
    // The reset button is a child of the page, so its parent is the page's window. For a window
    // without a permanent MFC object FromHandle gives a plain CWnd, and the cast then yields null.
    page = dynamic_cast<WStdBtnPropPage*>(CWnd::FromHandle(::GetParent(ControlOf(sheet, IDC_BUTTON_RESET))));
    if (!page)
        throw std::runtime_error("the sheet holds no appearance page");
    return *page;
}

void ButtonEditorTest::Close(const char* pszButton)
{
    user.Click(CentreOf(ControlOf(sheet, pszButton)));
    if (!WaitUntil([&] { return !::IsWindow(sheet); }))
        throw std::runtime_error("the appearance editor did not close");
    sheet = nullptr;
    page = nullptr;
}

CPoint ButtonEditorTest::PixelOf(int x, int y) const
{
    return PointIn(*page, page->GetPixelRect(x, y).CenterPoint());
}

CPoint ButtonEditorTest::ColourOf(int nEntry) const
{
    // Entries 0 to 11 lie in the fixed palette; later ones start again at cell 0 of the system
    // palette, so entry 14 is its cell 2.
    const bool bFixed = nEntry < 12;
    auto* pGrid = static_cast<WGridPickerCtrl*>(
        CWnd::FromHandle(ControlOf(sheet, bFixed ? IDC_BUTTON_PALETTE : IDC_BUTTON_SYSTEM_PALETTE)));
    return PointIn(*pGrid, pGrid->GetCellRect(bFixed ? nEntry : nEntry - 12).CenterPoint());
}

void ButtonEditorTest::Choose(const char* pszEntry)
{
    user.RightClick(PixelOf(8, 8));
    user.Click(MenuEntry(pszEntry));
}

void ButtonEditorTest::ClickArrow(UINT nBarID, bool bTowardsEnd)
{
    const HWND hBar = ControlOf(sheet, nBarID);
    const CRect rect = WindowRect(hBar);
    const bool bHorizontal = nBarID == IDC_BUTTON_HSCROLL;
    // Close enough to either end to hit the arrow and not the track.
    const int nInset = 4;
    const CPoint point = bHorizontal
                             ? CPoint(bTowardsEnd ? rect.right - nInset : rect.left + nInset, rect.CenterPoint().y)
                             : CPoint(rect.CenterPoint().x, bTowardsEnd ? rect.bottom - nInset : rect.top + nInset);
    user.Click(point);
}

void ButtonEditorTest::DragThumb(UINT nBarID, int nSteps, bool bBack)
{
    const HWND hBar = ControlOf(sheet, nBarID);
    SCROLLBARINFO info{sizeof(info)};
    ::GetScrollBarInfo(hBar, OBJID_CLIENT, &info);
    const CRect rect = WindowRect(hBar);
    const bool bHorizontal = nBarID == IDC_BUTTON_HSCROLL;
    const int nThumbCentre = (info.xyThumbTop + info.xyThumbBottom) / 2;
    // The way the thumb can travel is the bar less both arrows and the thumb itself: a length of
    // 200 with arrows of 17 and a thumb of 26 leaves 140.
    const int nTrack =
        (bHorizontal ? rect.Width() : rect.Height()) - 2 * info.dxyLineButton - (info.xyThumbBottom - info.xyThumbTop);
    // Multiplied before it is divided, so rounding costs less than a pixel over the whole
    // distance.
    const int nDistance = nSteps * nTrack / WStdBtnPropPage::MAX_VIEW;
    const CPoint thumb = bHorizontal ? CPoint(rect.left + nThumbCentre, rect.CenterPoint().y)
                                     : CPoint(rect.CenterPoint().x, rect.top + nThumbCentre);
    const CPoint end = thumb + (bHorizontal ? CSize(nDistance, 0) : CSize(0, nDistance));
    if (!bBack)
    {
        user.Drag(thumb, end);
        return;
    }
    // Returns to the starting point with the button still down, so the release happens at the old
    // position.
    user.Press(thumb).MoveTo(end).MoveTo(thumb).Release();
}

BYTE ButtonEditorTest::PixelIn(std::span<const BYTE> image, int x, int y)
{
    return WTBBitmapManager::GetPalette(x, &image[y * USER_IMAGE_ROW_BYTES]);
}

const UserImage* ButtonEditorTest::ImageOf(UINT nID)
{
    // The cast is unchecked, so the ID must belong to a toolbar button.
    return static_cast<WTavikToolBarButton&>(Item(nID, "Standard")).GetCustomImage();
}
