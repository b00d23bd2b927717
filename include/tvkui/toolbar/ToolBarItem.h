#pragma once

#include <tvkfwk/geometry/Geometry.h>
#include <tvkfwk/strings/String.h>
#include <tvkui/Export.h>
#include <tvkui/toolbar/DockPosition.h>
#include <tvkui/toolbar/ToolBarStyles.h>

#include <vector>

class CArchive;
class CDC;
class CFont;
class CMenu;
class CWnd;
class WTavikToolBar;
struct ItemData;

/// What a bar hands to an item that is to create its window or resources.
struct ItemCreationData
{
    CFont* pFont = nullptr;
};

/// The values of `CheckItem`.
enum ItemCheckState : int
{
    ITEM_UNCHECKED = 0,
    ITEM_CHECKED = 1,
    ITEM_INDETERMINATE = 2,
};

/// An element of a toolbar or of the status bar. It is no window: its bar lays it out, paints it and passes it the
/// mouse, keyboard and menu messages through the `OnTB` functions, which answer TRUE when they have handled one.
///
/// A bar makes an item with the factory of its `ItemData` row, adopts it (`SetParentBar`, `InitItem`), creates it when
/// it is first laid out (`CreateTavikToolBarItem`) and ends it with `DestroyItem`. Points are in the bar's client
/// coordinates unless said otherwise.
class TVKUI_API WTavikToolBarItem
{
public:
    /// The index that asks `GetToolTipText` for the tip of the whole item.
    static constexpr int WHOLE_ITEM = -1;
    /// A size that `SetDefaultDimensions` is to leave as it is.
    static constexpr int KEEP_SIZE = -1;

    /// The clipboard format of an item being dragged.
    static const CLIPFORMAT cfTavikToolbarButton;

    WTavikToolBarItem() = default;
    WTavikToolBarItem(const WTavikToolBarItem&) = delete;
    WTavikToolBarItem& operator=(const WTavikToolBarItem&) = delete;
    virtual ~WTavikToolBarItem();

    /// Every item class has this factory, for the host's item table. The caller ends the item with `DestroyItem`.
    static WTavikToolBarItem* ConstructItem();

    // Life cycle

    /// Deletes the object.
    virtual void DestroyItem();
    /// Called once the item has its bar, before it is created.
    virtual void InitItem() {}
    virtual void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data);
    /// Frees what `CreateTavikToolBarItem` made.
    virtual void DiscardTavikToolBarItem() {}
    virtual BOOL IsCreated() { return m_bCreated; }
    void SetCreationFlag(BOOL bCreated) { m_bCreated = bCreated; }

    /// Writes the item's record, or reads one of the given layout version. An override stores its own fields and then
    /// calls its base. It reads its whole record even when it answers FALSE, which makes the reader drop the item.
    virtual BOOL Archive(CArchive& ar, UINT nVersion);

    // Identity

    UINT GetID() const { return m_nID; }
    void SetID(UINT nID) { m_nID = nID; }
    ItemData* GetDefaultItemData() const { return m_pItemData; }
    /// Takes the command, the images and the instance data from a row of the item table, which must outlive the item.
    void SetDefaultItemData(ItemData* pData);
    WTavikToolBar* GetParentBar() const { return m_pParentBar; }
    void SetParentBar(WTavikToolBar* pBar) { m_pParentBar = pBar; }

    /// The object that stands for this item on horizontal or on vertical bars. The horizontal variant of an item that
    /// was never linked is the item itself; the vertical one is null when the item serves on all sides.
    WTavikToolBarItem* GetItem(BOOL bHorz) const { return bHorz ? m_pHorzItem : m_pVertItem; }
    void SetItem(BOOL bHorz, WTavikToolBarItem* pItem) { (bHorz ? m_pHorzItem : m_pVertItem) = pItem; }
    /// The horizontal variant, and after it the vertical one if there is one.
    std::vector<WTavikToolBarItem*> GetVariants() const;

    virtual void SetItemInstanceData(DWORD_PTR dwData) { m_dwInstanceData = dwData; }
    virtual DWORD_PTR GetItemInstanceData() { return m_dwInstanceData; }
    virtual BOOL CompareItemData(DWORD_PTR dwData) { return m_dwInstanceData == dwData; }
    /// Whether `other` stands for the same thing, as the merge of layouts asks.
    virtual BOOL IsCopy(WTavikToolBarItem& other) { return m_nID == other.m_nID; }

    // Kind

    /// Whether a spacer goes between this item and its neighbours when the user adds it.
    virtual BOOL ItemRequiresSpacing() { return TRUE; }
    virtual BOOL IsSpacer() { return FALSE; }
    virtual BOOL IsSingleHeight(int /*nLines*/) { return TRUE; }
    virtual BOOL IsEOLine() { return FALSE; }
    virtual BOOL IsWindow() { return FALSE; }
    virtual BOOL CanHaveFocus() { return FALSE; }
    virtual BOOL IsSizeable() { return IsStretchy(); }
    BOOL IsDiscardable() const { return (m_dwFlags & FLAG_DISCARDABLE) != 0; }
    BOOL UseDlgUnits() const { return (m_dwFlags & FLAG_DLG_UNITS) != 0; }
    BOOL HasUpdateItem() const { return (m_dwFlags & FLAG_HAS_UPDATE_ITEM) != 0; }
    BOOL IsStretchy() const { return (m_dwFlags & FLAG_STRETCHY) != 0; }
    /// Whether a click would drag the item: customising is enabled, and the bars are in customise mode or Alt is down.
    BOOL InCustomizeMode() const;

    // Texts

    virtual void GetItemName(CString& strName) { strName.Empty(); }
    virtual BOOL IsItemNameShown() { return FALSE; }
    virtual void GetCustomizeText(CString& strText) { GetToolTipText(strText, WHOLE_ITEM); }
    virtual void GetHelpText(CString& strText);
    virtual UINT GetToolTipID() { return m_nID; }
    virtual void GetToolTipText(CString& strText, int nIndex);
    virtual void SetItemText(const char* /*pszText*/) {}
    /// Shows the command's text, without its mnemonic, on the item.
    virtual void ShowCustomizeText();

    // Geometry

    /// Sets the sizes on horizontal and on vertical bars, in dialog units if the item uses those. A negative value
    /// leaves that size alone.
    virtual void SetDefaultDimensions(int cxHorz, int cyHorz, int cxVert, int cyVert);
    virtual void GetDefaultDimensions(int& cxHorz, int& cyHorz, int& cxVert, int& cyVert);
    virtual void GetToolBarItemRect(CRect* pRect, DockPosition position = DOCKPOS_CURRENT);
    virtual CRect GetRect(DockPosition position = DOCKPOS_CURRENT);
    virtual void SetPosition(CPoint /*point*/) {}
    virtual void SetOrientation(DockPosition position) { m_Orientation = position; }
    /// Tells the item the bar's button size.
    virtual void SetItemSize(int /*cx*/, int /*cy*/) {}
    /// Gives a sizeable item the length the user dragged it to.
    virtual void SetItemLength(int /*nLength*/) {}
    /// Lets the item adjust the outline while the user resizes it.
    virtual void QueryItemLength(CRect* /*pRect*/) {}
    virtual int GetMinimumLength();

    DockPosition GetOrientation() const { return m_Orientation; }
    BOOL IsHorizontal() const { return !IsVerticalPosition(m_Orientation); }
    BOOL IsFloating() const { return m_Orientation == DOCKPOS_FLOATING; }
    CRect GetStretchyRect() const { return m_rcStretchy; }
    void SetStretchyRect(const CRect& rect) { m_rcStretchy = rect; }
    UINT GetLeftMargin() const { return m_nLeftMargin; }
    void SetLeftMargin(UINT nMargin) { m_nLeftMargin = nMargin; }
    UINT GetRightMargin() const { return m_nRightMargin; }
    void SetRightMargin(UINT nMargin) { m_nRightMargin = nMargin; }
    /// The layout keeps no space above or below an item.
    UINT GetTopMargin() const { return 0; }
    void SetTopMargin(UINT /*nMargin*/) {}
    UINT GetBottomMargin() const { return 0; }
    void SetBottomMargin(UINT /*nMargin*/) {}

    // Appearance and state

    virtual void Draw(CDC* /*pDC*/) {}
    /// Draws the frame that marks the item selected in customise mode.
    virtual void DrawSelection(CDC* pDC);
    virtual void SetItemFont(CFont* /*pFont*/) {}
    virtual void ShowItem(BOOL /*bShow*/) {}
    virtual BOOL IsItemVisible() { return TRUE; }
    virtual void EnableItem(BOOL /*bEnable*/) {}
    virtual BOOL IsItemEnabled() { return FALSE; }
    virtual void CheckItem(int /*nCheck*/) {}
    virtual void SetTool(UINT /*nToolID*/) {}

    // Idle update

    /// The command that the host's update handlers are asked about.
    virtual UINT GetUpdateUIID() { return m_nID; }
    /// Called after each idle update of an item that `HasUpdateItem`.
    virtual void UpdateItem() {}
    /// A forced update with a hint reaches only the items that share a bit with it.
    DWORD GetUpdateHints() const { return m_dwUpdateHints; }
    void SetUpdateHints(DWORD dwHints) { m_dwUpdateHints = dwHints; }

    // Mouse

    /// Which part of the item a point lies on. The point and the item's rectangle are in screen coordinates.
    virtual WORD OnTBHitTest(CPoint /*point*/, CRect* /*pRect*/) { return TB_NO_HIT_CODE; }
    virtual BOOL OnTBContextMenu(CPoint /*ptScreen*/) { return FALSE; }
    virtual BOOL OnTBLButtonDown(UINT /*nFlags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBLButtonUp(UINT /*nFlags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBLButtonDblClk(UINT /*nFlags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBRButtonDown(UINT /*nFlags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBRButtonUp(UINT /*nFlags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBRButtonDblClk(UINT /*nFlags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBMouseMove(UINT /*nFlags*/, CPoint /*point*/) { return FALSE; }
    virtual void OnTBMouseEnter() {}
    virtual void OnTBMouseLeave() {}
    virtual void OnTBCancelMode() {}
    /// The item no longer holds its bar's item capture.
    virtual void OnReleaseCapture() {}
    /// A piano sweep has reached the item, or has left it or ended on it.
    virtual BOOL OnTBPianoDown(UINT /*nFlags*/, CPoint /*point*/) { return FALSE; }
    /// Whether a press that starts on the item is the item's own even on a bar where presses sweep (a piano bar or a
    /// flyout), because the item follows the held button in a window of its own. FALSE here.
    virtual BOOL KeepsItsPress() { return FALSE; }
    virtual BOOL OnTBPianoUp(UINT /*nFlags*/, CPoint /*point*/) { return FALSE; }

    // Keyboard

    virtual void SetItemFocus() {}
    virtual void OnTBKillFocus(CWnd* /*pNewWnd*/) {}
    virtual BOOL ItemHasFocus() { return FALSE; }
    /// Answers TRUE when the item has moved the focus among its own parts.
    virtual BOOL OnTab(BOOL /*bForward*/) { return FALSE; }
    /// Enter and Escape, pressed while the focus is in the item's bar.
    virtual void Ok() {}
    virtual void Cancel() {}
    virtual BOOL GetShouldProcessOk() const { return TRUE; }
    virtual void OnTBChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}
    virtual void OnTBKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}
    virtual void OnTBKeyUp(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}

    // Menu messages, while the item holds its bar's menu capture

    virtual BOOL OnTBDrawItem(int /*nControlID*/, DRAWITEMSTRUCT* /*pDraw*/) { return FALSE; }
    virtual BOOL OnTBMeasureItem(int /*nControlID*/, MEASUREITEMSTRUCT* /*pMeasure*/) { return FALSE; }
    virtual BOOL OnTBMenuChar(UINT /*nChar*/, UINT /*nFlags*/, CMenu* /*pMenu*/, LRESULT& /*result*/) { return FALSE; }
    virtual BOOL OnTBMenuSelect(UINT /*nItemID*/, UINT /*nFlags*/, HMENU /*hMenu*/) { return FALSE; }
    virtual BOOL OnTBEnterMenuLoop(BOOL /*bPopup*/) { return FALSE; }
    virtual BOOL OnTBExitMenuLoop(BOOL /*bPopup*/) { return FALSE; }
    virtual BOOL OnTBInitMenu(CMenu* /*pMenu*/) { return FALSE; }
    virtual BOOL OnTBInitMenuPopup(CMenu* /*pMenu*/, UINT /*nIndex*/, BOOL /*bSysMenu*/) { return FALSE; }

    /// A system-wide message that the frame has received.
    virtual BOOL OnTBBroadcastMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return FALSE; }

protected:
    static constexpr DWORD FLAG_DISCARDABLE = 0x1; ///< Its control may be destroyed while the bar is hidden.
    static constexpr DWORD FLAG_DLG_UNITS = 0x2;   ///< Its default dimensions are given and stored in dialog units.
    static constexpr DWORD FLAG_HAS_UPDATE_ITEM = 0x8;
    static constexpr DWORD FLAG_STRETCHY = 0x20;

    /// `position`, with `DOCKPOS_CURRENT` replaced by the item's orientation.
    DockPosition Resolve(DockPosition position) const { return position == DOCKPOS_CURRENT ? m_Orientation : position; }
    /// The vertical default rectangle for the left and the right side, else the horizontal one.
    CRect& DefaultRect(DockPosition position = DOCKPOS_CURRENT);
    /// Moves both default rectangles.
    void MoveDefaultRects(CPoint topLeft);

    /// Whether the item has a bar and that bar a window.
    BOOL HasBarWindow() const;
    /// Invalidates a rectangle of the bar, or with null all of it, if there is a bar window.
    void InvalidateBar(const CRect* pRect, BOOL bErase) const;
    /// Posts a command to the owner of the bar.
    void PostCommand(UINT nID) const;

    UINT m_nID = 0;
    int m_nImageIndex = 0;
    int m_nImageColumn = 0;
    DockPosition m_Orientation = DOCKPOS_TOP;
    WTavikToolBar* m_pParentBar = nullptr;
    CRect m_rcHorz{0, 0, 0, 0}; ///< Place and size on a horizontal or floating bar.
    CRect m_rcVert{0, 0, 0, 0}; ///< Place and size on a bar at the left or right.
    DWORD m_dwArchive = 0;      ///< Stored with the item; its meaning is the subclass's.
    DWORD m_dwFlags = FLAG_HAS_UPDATE_ITEM;

private:
    WTavikToolBarItem* m_pHorzItem = this;
    WTavikToolBarItem* m_pVertItem = nullptr;
    ItemData* m_pItemData = nullptr;
    CRect m_rcStretchy{0, 0, 0, 0};
    BOOL m_bCreated = FALSE;
    UINT m_nLeftMargin = 0;
    UINT m_nRightMargin = 0;
    DWORD_PTR m_dwInstanceData = 0;
    DWORD m_dwUpdateHints = 0;
};
