#pragma once

#include <tvkfwk/menus/Menu.h>
#include <tvkui/items/DropDownButtons.h>

#include <vector>

/// One entry of an imaged menu button.
struct TIMBData
{
    /// The half of `dwImage` that says "no image".
    static constexpr DWORD NO_IMAGE = 0xFFFF;

    CString strText;
    UINT nCommandID = 0; ///< What choosing the entry sends to the bar.
    /// The low word an image index and the high word a column of the image store; NO_IMAGE in either: none.
    DWORD dwImage = 0;

    BOOL HasImage() const { return LOWORD(dwImage) != NO_IMAGE && HIWORD(dwImage) != NO_IMAGE; }
};

/// In the flags of `WTBImagedMenuButton::DrawItem` and its kin.
inline constexpr UINT IMB_SELECTED = 0x001;
inline constexpr UINT IMB_DISABLED = 0x002;
inline constexpr UINT IMB_CHECKED = 0x004;
inline constexpr UINT IMB_MENU_ENTRY = 0x010; ///< An entry of the menu, not the button's face.
inline constexpr UINT IMB_IMAGES = 0x100;     ///< The menu shows images.

/// In `SetImageFlags`.
inline constexpr DWORD IMB_IMAGE_ON_MENU = 0x1;
inline constexpr DWORD IMB_IMAGE_ON_BUTTON = 0x2; ///< The face shows the selected entry.

/// A drop-down button with a list of entries of its own, each with a text, a command and an image, which it shows in a
/// menu that it draws itself. Its face may show the selected entry. Choosing an entry sends that entry's command to the
/// bar, which passes it on to its owner; which entry is selected afterwards is the host's to say (`SetSelectedItem`).
/// The entries are not stored with the bar.
class TVKUI_API WTBImagedMenuButton : public WTBSimpleDropDownButton
{
public:
    /// The menu that the button shows, which asks the button to draw its entries.
    class TVKUI_API IMBMenu : public CMenu
    {
    public:
        explicit IMBMenu(WTBImagedMenuButton& button) : m_button(button) {}

        void MeasureItem(MEASUREITEMSTRUCT* pMeasure) const;
        void DrawItem(DRAWITEMSTRUCT* pDraw);
        void SetItemWidth(int nWidth) { m_nItemWidth = nWidth; }
        void SetItemHeight(int nHeight) { m_nItemHeight = nHeight; }

    private:
        int m_nItemWidth = 0;
        int m_nItemHeight = 0;
        WTBImagedMenuButton& m_button;
    };

    WTBImagedMenuButton();

    static WTavikToolBarItem* ConstructItem();

    virtual BOOL TrackMenu(CMenu* pMenu, int x, int y, CWnd* pWnd, const RECT* pRect);
    /// Draws an entry into a menu (IMB_MENU_ENTRY) or the face. `nFlags` has the IMB_ bits.
    virtual void DrawItem(CDC& dc, int nIndex, const CRect& rect, UINT nFlags);
    virtual void DrawItemText(CDC& dc, const CString& strText, const CRect& rect, UINT nFlags);
    virtual void DrawItemImage(CDC& dc, int nIndex, const CRect& rect, UINT nFlags);
    /// The entry's text; empty for an index that is not one.
    virtual void GetButtonText(int nIndex, CString& strText);
    using WTavikToolBarButton::GetButtonText;

    int AddItem(const TIMBData& data);
    /// An index past the end makes the entries up to it, empty.
    BOOL InsertItem(int nIndex, const TIMBData& data);
    /// FALSE for an index that is not an entry's.
    BOOL RemoveItem(UINT nIndex);
    void ResetContent() { m_Items.clear(); }
    /// FALSE, and an empty entry, for an index that is not one.
    BOOL GetItemData(int nIndex, TIMBData& data) const;
    int GetItemCount() const { return static_cast<int>(m_Items.size()); }

    int GetSelectedItem() const { return m_nSelected; }
    void SetSelectedItem(int nIndex);
    CSize GetImageSize() const { return m_sizeImage; }
    void SetImageSize(CSize size) { m_sizeImage = size; }
    DWORD GetImageFlags() const { return m_dwImageFlags; }
    void SetImageFlags(DWORD dwFlags) { m_dwImageFlags = dwFlags; }
    BOOL IsImageOnMenu() const { return (m_dwImageFlags & IMB_IMAGE_ON_MENU) != 0; }
    BOOL IsImageOnButton() const { return (m_dwImageFlags & IMB_IMAGE_ON_BUTTON) != 0; }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void Draw(CDC* pDC) override;
    /// The longest text of an entry.
    const CString& GetLargestButtonText() override;
    /// On horizontal bars the arrow is a part of its own.
    BOOL ShowCornerArrow() override { return !IsHorizontal(); }
    BOOL OnDDBDropDown() override;
    BOOL OnTBMeasureItem(int nControlID, MEASUREITEMSTRUCT* pMeasure) override;
    BOOL OnTBDrawItem(int nControlID, DRAWITEMSTRUCT* pDraw) override;

protected:
    /// Builds the menu of the entries and tracks it below the button.
    BOOL TrackEntries();

private:
    /// The face with the selected entry on it.
    void DrawSelectedEntry(CDC& dc);
    TIMBData SelectedEntry() const;

    DropDownCloseClock m_closed;
    DWORD m_dwImageFlags = 0;
    std::vector<TIMBData> m_Items;
    int m_nSelected = 0;
    CSize m_sizeImage{18, 18};
    IMBMenu* m_pOpenMenu = nullptr; ///< While it is tracked.
};

/// An imaged menu button that lets the user slide, with a menu open, to the next menu button.
class TVKUI_API WTBIHoverTimerImagedMenuButton : public WTBHoverMenuButton<WTBImagedMenuButton>
{
public:
    static WTavikToolBarItem* ConstructItem();

    BOOL OnDDBDropDown() override;
};
