#pragma once

#include <tvkctl/dropdown/CloseClock.h>
#include <tvkctl/dropdown/DropDownButtons.h>
#include <tvkctl/menubuttons/MenuButtonHover.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/menus/Menu.h>

#include <vector>

// The style word of a command menu button (GetCMBStyle).

inline constexpr DWORD CMBS_IMAGE_IN_MENU = 0x1;   ///< The menu shows the entries' images.
inline constexpr DWORD CMBS_IMAGE_ON_BUTTON = 0x2; ///< The face shows the selected entry's image.
inline constexpr DWORD CMBS_TEXT_ON_BUTTON = 0x8;  ///< The face shows the selected entry's text.

// The notification codes that a command menu button sends its parent in a WM_COMMAND with its control ID.

inline constexpr UINT CMBN_SELENDOK = 1;     ///< An entry was chosen from the menu; it is now the selection.
inline constexpr UINT CMBN_SELENDCANCEL = 2; ///< The menu closed without a choice.

// The state bits of `WCommandMenuButton::DrawItem`.

inline constexpr UINT CMBIS_SELECTED = 0x01; ///< The menu's highlight is on the entry.
inline constexpr UINT CMBIS_DISABLED = 0x02;
inline constexpr UINT CMBIS_MENU = 0x10; ///< An entry of the menu, not the face.

/// A button control that drops down a popup menu: a press, F4, Alt+Down or the space bar opens it. The menu is the
/// host's (`SetMenu`, borrowed); its commands go to the button's parent. With a menu open, resting the mouse on
/// another menu button of the same parent opens that one's.
class TVKCTL_API WMenuButton : public WPlugInWindow<CWnd>,
                               public WSimpleDropDownButtonHelper,
                               public WMenuButtonHoverHelper
{
    DECLARE_DYNAMIC(WMenuButton)

public:
    WMenuButton() = default;

    /// A child window with the text as its face.
    BOOL Create(const char* pszText, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    void SetMenu(HMENU hMenu) { m_hMenu = hMenu; }
    HMENU GetMenu() const { return m_hMenu; }

    void DDBInvalidateRect(const CRect* pRect) override;
    BOOL OnDDBDropDown() override;

protected:
    void OnHoverOpen() override;
    void DrawFace(CDC& dc, const CRect& rect, UINT nState);

    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnEnable(BOOL bEnable);
    void OnSize(UINT nType, int cx, int cy);
    UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

private:
    HMENU m_hMenu = nullptr;
    DropDownCloseClock m_closed;
};

/// A split button with entries, each a text, a command and an image of a strip. Its face shows the selected entry and
/// a click on it sends that entry's command to the parent; its arrow (or F4, Alt+Down) drops a menu of the entries,
/// which it draws itself. Choosing one selects it and sends its command, then CMBN_SELENDOK; closing the menu without
/// a choice sends CMBN_SELENDCANCEL. Space and Return send the selected entry's command.
class TVKCTL_API WCommandMenuButton : public WPlugInWindow<CWnd>, public WCommandDropDownButtonHelper
{
    DECLARE_DYNAMIC(WCommandMenuButton)

public:
    WCommandMenuButton() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    /// Appends an entry and returns its index. `nImage` is a cell of the image strip, or -1 for none.
    int AddEntry(const char* pszText, UINT nCommandID, int nImage = -1);
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    UINT GetEntryCommand(int nIndex) const;
    /// Does not notify. Anything that is not an entry selects nothing.
    void SetCurSel(int nIndex);
    int GetCurSel() const { return m_nSelected; }

    /// The images of the entries, side by side in one bitmap, which stays the caller's.
    void SetImageStrip(HBITMAP hStrip, CSize imageSize);
    CSize GetImageSize() const { return m_sizeImage; }

    DWORD GetCMBStyle() const { return m_dwStyle; }
    void SetCMBStyle(DWORD dwStyle);
    BOOL DrawMenuImage() const { return (m_dwStyle & CMBS_IMAGE_IN_MENU) != 0; }
    BOOL DrawButtonImage() const { return (m_dwStyle & CMBS_IMAGE_ON_BUTTON) != 0; }
    BOOL IsTextOnButton() const { return (m_dwStyle & CMBS_TEXT_ON_BUTTON) != 0; }

    /// The FACE_ state of the face now.
    virtual UINT GetButtonAppearenceStyle();
    /// Draws entry `nSel`'s image and text, as the style asks, in the face's part.
    virtual void DrawButtonFace(CDC& dc, int nSel, const CRect& rect);
    /// Draws an entry of the menu (CMBIS_MENU) or of the face; `nState` has the CMBIS_ bits.
    virtual void DrawItem(CDC& dc, int nIndex, const CRect& rect, UINT nState);
    /// With `bBoth`, the image is above the text; otherwise beside it.
    virtual void DrawItemImage(CDC& dc, int nIndex, const CRect& rect, BOOL bBoth);
    virtual void DrawItemText(CDC& dc, const CString& strText, const CRect& rect, BOOL bBoth);
    /// The entry's text; empty for an index that is not one.
    virtual void GetButtonText(int nIndex, CString& strText) const;
    /// The room an entry needs in the menu, as DrawItem draws it; `dc` has the control's font.
    virtual CSize MeasureMenuEntry(CDC& dc, int nIndex);

    void DDBInvalidateRect(const CRect* pRect) override;
    BOOL OnDDBDropDown() override;
    /// Sends the selected entry's command.
    BOOL OnDDBCommand() override;

protected:
    virtual void OnCMBNSelEndOk(DWORD dwIndex);
    virtual void OnCMBNSelEndCancel(DWORD dwIndex);

    /// Paints the whole control into `dc`.
    void PaintControl(CDC& dc);

    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnEnable(BOOL bEnable);
    void OnSize(UINT nType, int cx, int cy);
    UINT OnGetDlgCode();
    void OnMeasureItem(int nControlID, MEASUREITEMSTRUCT* pMeasure);
    void OnDrawItem(int nControlID, DRAWITEMSTRUCT* pDraw);
    DECLARE_MESSAGE_MAP()

private:
    struct Entry
    {
        CString strText;
        UINT nCommandID = 0;
        int nImage = -1;
    };

    void Notify(UINT nCode) const;
    void SendCommand(UINT nCommandID) const;

    std::vector<Entry> m_entries;
    int m_nSelected = -1;
    DWORD m_dwStyle = CMBS_IMAGE_IN_MENU | CMBS_IMAGE_ON_BUTTON;
    HBITMAP m_hStrip = nullptr;
    CSize m_sizeImage{16, 16};
    BOOL m_bPressed = FALSE;
    BOOL m_bTracking = FALSE; ///< A press on the face holds the mouse.
    DropDownCloseClock m_closed;
    CSize m_sizeMenuEntry{0, 0};
};
