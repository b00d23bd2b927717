#pragma once

#include <tvkctl/dropdown/DropDownButtons.h>
#include <tvkui/toolbar/ToolBarButton.h>

/// A button that opens a flyout beside itself: a small bar with the items of a bar of the default layout, which the
/// host's flyout table names for the button's command. The flyout's buttons send the commands. The face carries the
/// flyout mark in its corner; a subclass that answers FALSE from `ShowCornerArrow` is wider instead, by an arrow part
/// at its right.
class TVKUI_API WTavikFlyoutButton : public WTavikToolBarButton, public WSimpleDropDownButtonHelper
{
public:
    static WTavikToolBarItem* ConstructItem();

    /// Opens the flyout: a column below a button that lies along a row, else a row to its right. FALSE when the flyout
    /// table or the default layout has no bar for it. The point is not used.
    virtual BOOL CreateFlyout(CPoint point);

    /// Pressed or not, a flyout button opens its flyout.
    BOOL IsItemEnabled() override { return TRUE; }
    BOOL IsFlyout() override { return TRUE; }
    /// It has no menu of faces.
    BOOL OnTBContextMenu(CPoint /*ptScreen*/) override { return FALSE; }
    void GetButtonAppearenceStyle(UINT& nState, UINT& nLook) override;

    BOOL OnTBLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnTBMouseMove(UINT nFlags, CPoint point) override;
    BOOL OnTBPianoDown(UINT nFlags, CPoint point) override;
    BOOL OnTBPianoUp(UINT nFlags, CPoint point) override;
    BOOL OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    /// Once its flyout has closed, the arrow part comes up too.
    void OnTBMouseLeave() override;

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void Draw(CDC* pDC) override;
    /// On a side bar an image face keeps the vertical rectangle, arrow part included.
    void GetToolBarItemRect(CRect* pRect, DockPosition position = DOCKPOS_CURRENT) override;
    void SetPosition(CPoint point) override;
    void SetOrientation(DockPosition position) override;
    /// The button's size, and the arrow part's beside it.
    void SetItemSize(int cx, int cy) override;

    void DDBInvalidateRect(const CRect* pRect) override;
    /// The press has opened the flyout already.
    BOOL OnDDBDropDown() override { return TRUE; }

protected:
    /// Tells the drop-down parts where the button is now.
    virtual void InitializeDropDowns();
    /// Lets the drop-down parts come up.
    virtual void ResetDropDowns();
    /// Whether a press holds the flyout open: on the face, or on the arrow part.
    virtual BOOL IsHeldDown();
    /// The drop-down object that measures and draws the arrow part.
    virtual WSimpleDropDownButtonHelper& ArrowPart() { return *this; }
    /// The screen point where the flyout goes, and whether it hangs below the button as a column.
    CPoint GetFlyoutOrigin(BOOL& bColumn);
    /// Whether a point of the bar lies on the open flyout, or on this button.
    BOOL IsOverFlyoutOrButton(CPoint point);
    /// Repaints the bar and the flyout at once.
    void UpdateNow();
};

/// What a flyout button that stands for one of its tools shows: that tool's image and tip, outside customise mode.
struct TFlyoutTool
{
    UINT nTool = 0; ///< The command of the tool; 0 before one is known.
    int nIndex = 0;
    int nColumn = 0;
    BOOL bCustomizeSeen = FALSE; ///< The customise mode for which the face was last painted.
};

/// A flyout button that shows the tool last chosen in its flyout. The host chooses it from the button's update handler
/// (VTBCmdUI::SetTool); at first it shows the flyout table's default tool.
class TVKUI_API WTavikStateFlyoutButton : public WTavikFlyoutButton
{
public:
    static WTavikToolBarItem* ConstructItem();

    UINT GetTool() const { return m_tool.nTool; }

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    UINT GetToolTipID() override;
    void EnableItem(BOOL bEnable) override;
    void SetTool(UINT nToolID) override;
    void GetBitmapIndex(int& nIndex, int& nColumn) override;

private:
    TFlyoutTool m_tool;
};

/// A flyout button that acts as its current tool: a click sends the tool's command and checks the button. Held down, it
/// opens its flyout after the bar's flyout delay, or at once when pressed in its bottom right corner.
class TVKUI_API WTavikTimedFlyoutButton : public WTavikFlyoutButton
{
public:
    static WTavikToolBarItem* ConstructItem();

    UINT GetTool() const { return m_tool.nTool; }

    /// Opens the flyout. The bar calls this when its flyout timer runs out.
    void DisplayFlyout();
    /// Makes a tool of the item table the current one. FALSE for a command that has no row there.
    BOOL ChangeFlyoutButton(UINT nToolID);

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    UINT GetToolTipID() override;
    void EnableItem(BOOL bEnable) override;
    void SetTool(UINT nToolID) override { ChangeFlyoutButton(nToolID); }
    void GetBitmapIndex(int& nIndex, int& nColumn) override;
    /// Sends the current tool's command.
    void OnTBButtonClicked() override;

    BOOL OnTBLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnTBMouseMove(UINT nFlags, CPoint point) override;
    BOOL OnTBPianoDown(UINT nFlags, CPoint point) override;
    BOOL OnTBPianoUp(UINT nFlags, CPoint point) override;

    /// The flyout drops down from the arrow part.
    BOOL OnDDBDropDown() override;

protected:
    WSimpleDropDownButtonHelper& ArrowPart() override { return m_arrow; }
    void InitializeDropDowns() override;
    void ResetDropDowns() override;
    BOOL IsHeldDown() override;

private:
    /// Without a corner mark the button is split: a press on its face acts as the tool, a press on its arrow part
    /// opens the flyout at once.
    class Arrow : public WCommandDropDownButtonHelper
    {
    public:
        explicit Arrow(WTavikTimedFlyoutButton& button) : m_button(button) {}
        void DDBInvalidateRect(const CRect* pRect) override { m_button.DDBInvalidateRect(pRect); }
        BOOL OnDDBDropDown() override { return m_button.OnDDBDropDown(); }

    private:
        WTavikTimedFlyoutButton& m_button;
    };

    /// Whether a point lies on the arrow part of a split button.
    BOOL IsOnArrow(CPoint point);
    /// Opens the flyout at once for a press in the corner, and otherwise in a while.
    void OpenNowOrLater(CPoint point);
    /// A click that sends the tool, as long as the button is not already checked.
    void ClickUnlessChecked();

    TFlyoutTool m_tool;
    CPoint m_ptPress{0, 0}; ///< Where the last press landed.
    Arrow m_arrow{*this};
};

/// The variant for vertical bars of another item: its flyout shows that one item.
class TVKUI_API WTavikFlyoutBuddyButton : public WTavikFlyoutButton
{
public:
    static WTavikToolBarItem* ConstructItem();

    /// The command of the buddy's own row of the item table.
    virtual UINT GetCustomizingID() { return m_nCustomizingID; }

    /// Takes the command and the image of the item that it stands for.
    void InitItem() override;
    BOOL CreateFlyout(CPoint point) override;

private:
    UINT m_nCustomizingID = 0;
};
