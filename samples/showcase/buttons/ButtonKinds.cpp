// The showcase's own kinds of drop-down button.

#include "Buttons.h"

#include "ButtonIds.h"
#include "CommandIds.h"
#include "images/CommonImages.h"
#include "page/PageDocument.h"
#include "Palette.h"

#include <tvkfwk/gdi/DC.h>
#include <tvkfwk/gdi/GdiObject.h>
#include <tvkfwk/gdi/SelectedObject.h>
#include <tvkui/core/UiData.h>
#include <tvkui/items.h>
#include <tvkui/toolbar/ToolBar.h>

namespace
{
/// A new popup menu, for the caller to own.
HMENU MenuOf(std::initializer_list<std::pair<UINT, const char*>> entries)
{
    const HMENU hMenu = ::CreatePopupMenu();
    for (const auto& [nID, pszText] : entries)
        ::AppendMenu(hMenu, nID ? MF_STRING : MF_SEPARATOR, nID, pszText);
    return hMenu;
}

/// Applies the fill colour to the selection, and drops down a menu of colours to choose another.
class FillButton : public WTBCommandDropDownButton
{
public:
    BOOL OnDDBDropDown() override
    {
        if (!HasBarWindow())
            return TRUE;
        CMenu menu;
        menu.CreatePopupMenu();
        for (int i = 0; i < static_cast<int>(std::size(kPaletteNames)); ++i)
            menu.AppendMenu(MF_STRING, ID_FILL_FIRST + i, kPaletteNames[i]);
        const CRect button = GetScreenRect();
        // The bar passes the choice on to the frame, like any menu command.
        menu.TrackPopupMenu(TPM_LEFTALIGN, button.left, button.bottom, m_pParentBar);
        DDBReset();
        return TRUE;
    }

    /// A strip of the colour under the image.
    void Draw(CDC* pDC) override
    {
        WTBCommandDropDownButton::Draw(pDC);
        if (!m_bShown)
            return;
        CRect strip = GetRect();
        strip.right -= static_cast<int>(DDBGetDropDownBtnWidth());
        strip.DeflateRect(4, 0);
        // Text below the image takes the lower part of the button: the strip stays with the image.
        if (const UINT nStyle = m_pParentBar->GetTBStyle(); IsHorizontal() && (nStyle & BARSTYLE_TEXT_BELOW))
            strip.bottom = strip.top + ButtonSizeOfStyle(nStyle).cy;
        strip.top = strip.bottom - 6;
        strip.bottom -= 3;
        pDC->FillSolidRect(&strip, g_fillColour);
    }
};

template <class Base>
class PopupMenuButton : public Base
{
public:
    explicit PopupMenuButton(HMENU hMenu) { m_menu.Attach(hMenu); }
    CMenu* GetPopupMenu() override { return &m_menu; }

private:
    CMenu m_menu;
};

/// Shows the style last chosen on its face. With a menu open, the mouse slides to it from the other menus.
class TextStyleButton : public WTBIHoverTimerImagedMenuButton
{
public:
    TextStyleButton()
    {
        AddItem({"Bold", ID_TEXT_BOLD, kImageBold});
        AddItem({"Italic", ID_TEXT_ITALIC, kImageItalic});
        AddItem({"Underline", ID_TEXT_UNDERLINE, kImageUnderline});
        SetImageFlags(IMB_IMAGE_ON_MENU | IMB_IMAGE_ON_BUTTON);
        SetImageSize({16, 16});
    }

    // Tracked for the answer, so that the face can show the choice; the command goes on as a menu's would.
    BOOL TrackMenu(CMenu* pMenu, int x, int y, CWnd* pWnd, const RECT*) override
    {
        const UINT nChosen = static_cast<UINT>(pMenu->TrackPopupMenu(TPM_RETURNCMD, x, y, pWnd));
        for (int i = 0; i < GetItemCount(); ++i)
        {
            TIMBData entry;
            if (GetItemData(i, entry) && entry.nCommandID == nChosen)
            {
                SetSelectedItem(i);
                pWnd->PostMessage(WM_COMMAND, nChosen);
            }
        }
        return nChosen != 0;
    }
};

/// Adds the kind of shape on its face; its menu, with a picture of each kind above its name, chooses another.
class ShapePicker : public WTBICmdImageMenuButton
{
public:
    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override
    {
        if (!m_hWnd && Create(0, GetRect(), pBar, GetID()))
        {
            SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetTvkUiData()->GetDialogFont()));
            MakeImages();
            SetImageStrip(m_images, kImage);
            SetCMBStyle(CMBS_IMAGE_IN_MENU | CMBS_IMAGE_ON_BUTTON | CMBS_TEXT_ON_BUTTON);
            AddEntry("Box", ID_ADD_SHAPE_FIRST, 0);
            AddEntry("Ellipse", ID_ADD_ELLIPSE, 1);
            AddEntry("Diamond", ID_ADD_DIAMOND, 2);
        }
        WTBICmdImageMenuButton::CreateTavikToolBarItem(pBar, data);
    }

private:
    static constexpr CSize kImage{16, 16};

    /// The three outlines side by side, on the colour that the control leaves out.
    void MakeImages()
    {
        CClientDC screen(nullptr);
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        m_images.CreateCompatibleBitmap(&screen, 3 * kImage.cx, kImage.cy);
        const SelectedObject bitmap(dc, m_images);
        const CRect all(0, 0, 3 * kImage.cx, kImage.cy);
        dc.FillSolidRect(&all, ::GetSysColor(COLOR_BTNFACE));
        CPen pen(PS_SOLID, 1, RGB(0, 0, 128));
        CBrush brush(RGB(96, 160, 224));
        const SelectedObject selectedPen(dc, pen);
        const SelectedObject selectedBrush(dc, brush);
        const CRect box(2, 3, 14, 13);
        dc.Rectangle(&box);
        CRect ellipse = box;
        ellipse.OffsetRect(kImage.cx, 0);
        dc.Ellipse(&ellipse);
        const int x = 2 * kImage.cx;
        const POINT diamond[] = {{x + 8, 1}, {x + 15, 8}, {x + 8, 15}, {x + 1, 8}};
        dc.Polygon(diamond, 4);
    }

    CBitmap m_images;
};

/// Adds a grid of boxes, as many as the user drags out.
class BoxGridButton : public WTBITableColButton
{
public:
    BoxGridButton()
    {
        SetIndicatorString(IDS_BUTTONS_BOXES);
        SetRowColMax(8, 6);
        SetColNum(4);
    }

    LRESULT CloseUpTableColWindow(CPoint ptScreen) override
    {
        const LRESULT result = WTBITableColButton::CloseUpTableColWindow(ptScreen);
        const int nRows = LOWORD(result), nColumns = HIWORD(result);
        PageDocument* pPage = PageDocument::Active();
        if (!pPage || nRows == 0 || nColumns == 0)
            return result;
        constexpr CSize kCell(70, 44), kGap(10, 10);
        constexpr CPoint kOrigin(24, 24);
        PageDocument::Shapes shapes;
        for (int r = 0; r < nRows; ++r)
        {
            for (int c = 0; c < nColumns; ++c)
            {
                const CPoint at(kOrigin.x + c * (kCell.cx + kGap.cx), kOrigin.y + r * (kCell.cy + kGap.cy));
                shapes.push_back(Shape::Make(ShapeKind::Box, CRect(at, kCell)));
            }
        }
        pPage->Add(std::move(shapes));
        return result;
    }
};

/// The fill of the selected shape, in the room that the swatch keeps beside its text.
class FillSwatch : public WTBIColorSwatch
{
public:
    FillSwatch() { m_strText = "Fill"; }

    void Draw(CDC* pDC) override
    {
        WTBIColorSwatch::Draw(pDC);
        if (!IsItemVisible())
            return;
        const PageDocument* pPage = PageDocument::Active();
        const Shape* pShape = pPage ? pPage->FirstSelected() : nullptr;
        CRect swatch = GetRect();
        swatch.left = swatch.right - SWATCH_WIDTH;
        swatch.DeflateRect(4, 4);
        if (!IsHorizontal())
            swatch = CRect(GetRect().left + 4, GetRect().bottom - SWATCH_WIDTH + 4, GetRect().right - 4,
                           GetRect().bottom - 4);
        pDC->FillSolidRect(&swatch, ::GetSysColor(COLOR_BTNSHADOW));
        swatch.DeflateRect(1, 1);
        pDC->FillSolidRect(&swatch, pShape ? pShape->fill : ::GetSysColor(COLOR_BTNFACE));
    }

    void UpdateItem() override
    {
        WTBIColorSwatch::UpdateItem();
        Invalidate();
    }
};
} // namespace

WTavikToolBarItem* Buttons::ConstructFill()
{
    return new FillButton;
}

WTavikToolBarItem* Buttons::ConstructAddShape()
{
    return new PopupMenuButton<WTBIHoverTimerMenuButton>(MenuOf({{ID_ADD_SHAPE_FIRST, "&Box"},
                                                                 {ID_ADD_ROUNDED_BOX, "&Rounded Box"},
                                                                 {ID_ADD_ELLIPSE, "&Ellipse"},
                                                                 {ID_ADD_DIAMOND, "&Diamond"},
                                                                 {ID_ADD_NOTE, "&Note"}}));
}

WTavikToolBarItem* Buttons::ConstructOrder()
{
    return new PopupMenuButton<WTBIHoverTimerMenuButton>(MenuOf({{ID_ARRANGE_TO_FRONT, "Bring to &Front"},
                                                                 {ID_ARRANGE_TO_BACK, "Send to &Back"},
                                                                 {0, nullptr},
                                                                 {ID_EDIT_DUPLICATE, "D&uplicate"},
                                                                 {ID_EDIT_CLEAR, "&Delete"}}));
}

WTavikToolBarItem* Buttons::ConstructTextStyle()
{
    return new TextStyleButton;
}

WTavikToolBarItem* Buttons::ConstructShapePicker()
{
    return static_cast<WTavikToolBarWindowItem*>(new ShapePicker);
}

WTavikToolBarItem* Buttons::ConstructTable()
{
    return new BoxGridButton;
}

WTavikToolBarItem* Buttons::ConstructPalette()
{
    return new WTBIDropDownWndButton;
}

WTavikToolBarItem* Buttons::ConstructSwatch()
{
    return new FillSwatch;
}

DWORD_PTR Buttons::PaletteData()
{
    static TBIDropDownWndButtonData data(RUNTIME_CLASS(PaletteWindow));
    return reinterpret_cast<DWORD_PTR>(&data);
}
