#pragma once

#include <tvkui/Export.h>
#include <tvkui/toolbar/BarDragState.h>
#include <tvkui/toolbar/BarInstanceData.h>
#include <tvkui/toolbar/BarPlacement.h>
#include <tvkui/toolbar/DockPosition.h>
#include <tvkui/toolbar/ItemArray.h>
#include <tvkui/toolbar/ItemEditing.h>
#include <tvkui/toolbar/ToolBarStyles.h>

#include <tvkctl/dragdrop/DragDropTarget.h>
#include <tvkfwk/bars/ControlBar.h>
#include <tvkfwk/strings/String.h>

#include <commctrl.h>

#include <optional>
#include <span>
#include <vector>

class CArchive;
class CFile;
class CFrameWnd;
class VTBCmdUI;
class WBarData;
class WIDManager;
class WTavikToolBarItem;
class WTavikToolBarManager;
class WTavikToolBarNonWindowItem;
class WTBBitmapManager;
class WFlyoutBar;
class WTavikFlyoutButton;
class WTavikTimedFlyoutButton;
struct FlyoutData;
struct ItemData;

/// A toolbar: a control bar that lays out, paints and feeds a list of mostly windowless items, and that the user docks,
/// floats and rearranges.
///
/// A host works through the static members, which name a bar by its ID or name within a frame. Wherever they take a
/// frame, null means GetToolBarHostFrame(); a bar that is not found gives FALSE and changes nothing. The other members
/// serve items, frames and derived bars.
class TVKUI_API WTavikToolBar : public CControlBar, public WDragDropTarget
{
    DECLARE_DYNAMIC(WTavikToolBar)

    // ================================================================================================================
    // The host's interface
    // ================================================================================================================
public:
    /// @name Start and end
    /// @{

    /// Makes the default toolbar manager. Call it once, after the customise manager exists. The tables are borrowed.
    static void InitTavikToolBars(ItemData* pItems, int nItems, FlyoutData* pFlyouts, int nFlyouts, UINT nAppLarge,
                                  UINT nAppSmall, UINT nCommonLarge = 0, UINT nCommonSmall = 0, UINT nCaptions = 0,
                                  BOOL bNoCustomize = FALSE);

    /// The older form. Its prefix and ID manager are not used: both come from the UI data.
    static void InitTavikToolBars(ItemData* pItems, int nItems, UINT nAppLarge, UINT nAppSmall, UINT nCommonLarge,
                                  UINT nCommonSmall, const char* pszPrefix, FlyoutData* pFlyouts, int nFlyouts,
                                  WIDManager* pIDManager, BOOL bNoCustomize, UINT nCaptions);

    /// Describes a bar of the factory layout. `nFlags` holds BARSTATE and BARSTYLE bits; the ID list is borrowed.
    static void AddDefaultTavikToolBar(const char* pszName, UINT nID, const UINT* pItemIDs, int nCount, UINT nFlags,
                                       const POINT* pPosition = nullptr, int nFloatWidth = TB_UNBOUNDED);
    static void AddDefaultTavikToolBar(const char* pszName, UINT nID, const UINT* pItemIDs, int nCount, BOOL bVisible,
                                       BOOL bReadOnly, DockPosition position, const POINT* pPosition = nullptr,
                                       int nFloatWidth = TB_UNBOUNDED);

    /// Builds a frame's bars from the layout file (`pFile`, or the user's own), else from the factory layout. Commands
    /// go to `pOwner`, or to the frame when that is null.
    static BOOL LoadTavikToolBars(CFrameWnd* pFrame, CFrameWnd* pOwner = nullptr, BOOL bUseFile = TRUE,
                                  CFile* pFile = nullptr);
    static BOOL LoadTavikToolBars(WTavikToolBarManager& manager, CFrameWnd* pFrame, CFrameWnd* pOwner = nullptr,
                                  BOOL bUseFile = TRUE, CFile* pFile = nullptr);
    static BOOL SaveTavikToolBars(CWnd* pFrame = nullptr, CFile* pFile = nullptr);

    /// Destroys the bars of one frame and forgets the frame.
    static void DeleteTavikToolBars(CWnd* pFrame);

    /// Destroys the bars of every frame, then the default manager.
    static void DestroyTavikToolBars();

    /// Registers the sounds and loads the cursors. A toolbar manager calls it; only the first call counts.
    static void Initialize();

    /// @}
    /// @name The bars of a frame
    /// @{

    /// The thread's main window, or the container's frame while that is an in-place frame.
    static CFrameWnd* GetToolBarHostFrame();

    static BOOL IsTavikToolBarsLoaded(CWnd* pFrame = nullptr);
    static BarInstanceData* GetToolBarArray(CWnd* pFrame = nullptr);
    static CFrameWnd* GetToolBarOwner(CWnd* pFrame = nullptr);

    /// Enters or replaces a frame's record, which is handed over.
    static void AddToolBarInstanceData(CWnd* pFrame, BarInstanceData* pData);

    /// The frame's record. When it has none, one is entered with this manager and the frame as the owner.
    static BarInstanceData& ObtainToolBarInstanceData(CFrameWnd* pFrame, WTavikToolBarManager& manager);

    static UINT GetNumToolBars(CWnd* pFrame = nullptr);
    static WTavikToolBar* FindToolbar(UINT nID, CWnd* pFrame = nullptr);
    static WTavikToolBar* FindToolbar(const char* pszName, CWnd* pFrame = nullptr);
    static BOOL GetToolBarNameFromId(UINT nID, CString& strName, CWnd* pFrame = nullptr);
    static BOOL GetToolBarNameFromIndex(UINT nIndex, CString& strName, CWnd* pFrame = nullptr);
    static BOOL GetToolBarIdFromName(CString strName, UINT& nID, CWnd* pFrame = nullptr);

    /// The toolbar or status bar under a screen point, or null.
    static WTavikToolBar* ToolBarFromPoint(CPoint ptScreen);

    /// The same, looking to the left and right of the point as far as the sides of `bounds`.
    static WTavikToolBar* ToolBarFromPoint(CPoint ptScreen, CRect bounds);

    /// The lowest ID that no bar of the frame has; 0 when none is left.
    static UINT GetUniqueID(CWnd* pFrame);

    /// A numbered name that no bar of the frame has.
    static void GetUniqueName(CWnd* pFrame, CString& strName);

    /// @}
    /// @name What a frame's manager knows
    /// @{

    static WTavikToolBarManager* GetToolBarManager(CWnd* pFrame);
    static WTBBitmapManager* GetBitmapManager(CWnd* pFrame);
    static ItemData* FindItemData(CWnd* pFrame, UINT nItemID);
    static ItemData* GetItemDataList(CWnd* pFrame = nullptr);
    static int GetItemDataCount(CWnd* pFrame = nullptr);
    static FlyoutData* GetFlyoutDataList(CWnd* pFrame = nullptr);
    static int GetFlyoutDataCount(CWnd* pFrame = nullptr);
    static WBarData* GetDefaultBarData(CWnd* pFrame, UINT nBarID);
    static BOOL UseCfgFiles(CWnd* pFrame = nullptr);
    static BOOL IsCustomizeable(CWnd* pFrame = nullptr);

    /// @}
    /// @name Making, renaming, resetting and deleting bars
    /// @{

    /// Makes an empty bar of the user's. ID 0 and an empty name each take a free one; one that is taken gives FALSE.
    /// `nPosition` is a DockPosition; a floating bar appears at the top-left of `rect`.
    static BOOL CreateNewToolBar(CString strName, UINT nID, CRect& rect, UINT& nPosition, CWnd* pFrame = nullptr);

    /// Makes a floating bar of the user's with that button cell, holding a copy of `pItem` unless that is null.
    static BOOL NewToolBar(CFrameWnd* pFrame, const char* pszName, int cx, int cy, CPoint ptScreen, BOOL bVisible,
                           WTavikToolBarItem* pItem);

    /// Makes the bar that a record describes, taking over the record's items. It is not yet docked or floated.
    static BOOL CreateToolBar(CFrameWnd* pFrame, WBarData& data);

    /// Refused for a system-defined bar and for a name that any bar has.
    static BOOL RenameToolBar(UINT nID, const CString& strNewName, CWnd* pFrame = nullptr);
    static BOOL RenameToolBar(CString strName, const CString& strNewName, CWnd* pFrame = nullptr);

    /// Gives a bar its factory items back. The form that takes an ID also reaches the status bar.
    static BOOL ResetToolBar(UINT nID, CWnd* pFrame = nullptr);
    static BOOL ResetToolBar(CString strName, CWnd* pFrame = nullptr);

    /// Refused for a system-defined bar.
    static BOOL DeleteToolBar(UINT nID, CWnd* pFrame = nullptr);
    static BOOL DeleteToolBar(CString strName, CWnd* pFrame = nullptr);

    /// @}
    /// @name Showing and hiding
    /// @{

    /// The form that takes an ID also reaches the status bar.
    static BOOL ShowTavikToolBar(UINT nID, BOOL bShow, CWnd* pFrame = nullptr);
    static BOOL ShowTavikToolBar(const char* pszName, BOOL bShow, CWnd* pFrame = nullptr);

    /// Shows and hides many bars with one layout. Each list of IDs ends with 0, or is null.
    static BOOL ShowTavikToolBars(const UINT* pShow, const UINT* pHide, CFrameWnd* pFrame = nullptr);

    static BOOL IsTavikToolBarVisible(UINT nID, CWnd* pFrame = nullptr);
    static BOOL IsTavikToolBarVisible(const char* pszName, CWnd* pFrame = nullptr);

    /// With TRUE, remembers which bars are visible; otherwise shows and hides them as remembered.
    static void SetVisibleStates(BOOL bSave, CWnd* pFrame = nullptr);

    /// Called at the frame's first show: from now on floating bars appear as they are made.
    static void FrameIsVisible() { m_bFrameVisible = TRUE; }
    static BOOL IsFrameIsVisible() { return m_bFrameVisible; }

    /// @}
    /// @name Docking and floating
    /// @{

    /// `nState` receives BARSTATE bits; line and offset count the rows of the side and the bars of the row from 0.
    static BOOL GetToolBarPosition(UINT nID, UINT& nState, int& nLine, int& nOffset, CPoint& pt, int& nFloatWidth,
                                   CWnd* pFrame = nullptr);
    static BOOL GetToolBarPosition(CString strName, UINT& nState, int& nLine, int& nOffset, CPoint& pt,
                                   int& nFloatWidth, CWnd* pFrame = nullptr);
    static BOOL GetToolBarPosition(UINT nID, CRect& rect, UINT& nState, CWnd* pFrame = nullptr);

    /// `nPosition` is the DockPosition of a side. An offset of -1 starts a new line after the last.
    static BOOL DockToolBar(UINT nID, UINT nPosition, int nLine, int nOffset, CWnd* pFrame = nullptr);
    static BOOL DockToolBar(CString strName, UINT nPosition, int nLine, int nOffset, CWnd* pFrame = nullptr);

    /// A negative width floats the bar in one row.
    static BOOL FloatToolBar(UINT nID, CPoint pt, int nFloatWidth, CWnd* pFrame = nullptr);
    static BOOL FloatToolBar(CString strName, CPoint pt, int nFloatWidth, CWnd* pFrame = nullptr);

    /// Moves bars that start beyond the end of their dock bar to the next row.
    static void FlowBars(CWnd* pFrame = nullptr);

    static DockPosition DockLocToDockPos(UINT nDockBarID);
    static UINT DockPosToDockLoc(DockPosition position);

    /// The frame's dock bar on a side; null for floating.
    static CDockBar* GetDockBar(CFrameWnd* pFrame, DockPosition position);

    /// A palette is a control bar of the host that toolbars keep clear of. A frame has at most one.
    static void AddPalette(CControlBar* pPalette);
    static void OnPaletteMoved(CControlBar* pPalette);

    /// The frame's palette while it is visible; the other two forms give it only when it is docked there.
    static CControlBar* GetPalette(CWnd* pFrame);
    static CControlBar* GetPalette(CWnd* pFrame, UINT nDockBarID);
    static CControlBar* GetPalette(CWnd* pFrame, DockPosition position);

    /// @}
    /// @name The items on a frame's bars
    /// @{

    /// An index of 0xFFFFFFFF appends.
    static BOOL AddItemToToolBar(UINT nBarID, UINT nItemID, DWORD_PTR dwData, UINT nIndex, CWnd* pFrame = nullptr);
    static BOOL AddItemToToolBar(const char* pszBar, UINT nItemID, DWORD_PTR dwData, UINT nIndex,
                                 CWnd* pFrame = nullptr);

    /// Adds a button for a dynamic command (the item table's row TB_MACRO_BUTTON_ID) at the end of the named bar or
    /// at its front, making a floating bar of that name if there is none. `nIcon` is image `nIcon % 10` of the macro
    /// images in row `nIcon / 10`; a negative one gives a button with its text only.
    static BOOL AddTavikToolBarButton(CFrameWnd* pFrame, const char* pszBar, const char* pszCategory,
                                      const char* pszMacro, int nIcon, BOOL bAppend);

    /// Removes every item with this command and instance data, in every mode. Refused for a read-only bar.
    static BOOL RemoveItemFromToolbar(UINT nBarID, UINT nItemID, DWORD_PTR dwData, CWnd* pFrame = nullptr);
    static BOOL RemoveItemFromToolbar(CString strBar, UINT nItemID, DWORD_PTR dwData, CWnd* pFrame = nullptr);
    static BOOL RemoveItemFromAllToolbars(UINT nItemID, DWORD_PTR dwData, CWnd* pFrame = nullptr);
    /// The same on every frame, and on the status bar.
    static BOOL RemoveItemFromAllToolbarsOnAllManagers(UINT nItemID, DWORD_PTR dwData);

    /// Refused for a read-only bar.
    static BOOL RemoveAllItemsFromToolBar(UINT nBarID, CWnd* pFrame = nullptr);
    static BOOL RemoveAllItemsFromToolBar(CString strBar, CWnd* pFrame = nullptr);

    static BOOL GetToolBarItemFromIndex(UINT nBarID, int nIndex, UINT& nItemID, DWORD_PTR& dwData,
                                        CWnd* pFrame = nullptr);
    static BOOL GetToolBarItemFromIndex(CString strBar, int nIndex, UINT& nItemID, DWORD_PTR& dwData,
                                        CWnd* pFrame = nullptr);

    /// The ID of the bar that holds a command, a visible one by preference, or -1. `nMode` receives the application
    /// mode in which an inspector bar holds it when that is not the current one, else -1.
    static int ToolBarFromItem(UINT nItemID, int& nMode, CWnd* pFrame = nullptr);

    /// The screen rectangle of the first visible item with this command.
    static BOOL GetItemRect(UINT nItemID, CRect& rect, CWnd* pFrame = nullptr);

    /// @}
    /// @name The look that a frame's bars share
    /// @{

    static UINT GetDefaultSystemStyle() { return m_unSysStyle; }
    static UINT GetSystemStyle(CWnd* pFrame = nullptr);
    static void SetSystemStyle(UINT nStyle, CWnd* pFrame = nullptr);

    static int GetBorderSize(CWnd* pFrame);
    static void SetBorderSize(CWnd* pFrame, int nBorder);
    static int GetDefaultBorder() { return m_nDefaultBorder; }
    static void SetDefaultBorder(int nBorder) { m_nDefaultBorder = nBorder; }

    /// Whether floating bars show their titles; without one a floating bar shows a gripper.
    static BOOL AreCaptionsOn(CWnd* pFrame);
    static void SetCaptionsOn(CWnd* pFrame, BOOL bOn);

    /// Whether a docked bar is as thick as its buttons, whatever other items it holds.
    static void RegulateTavikToolBarSize(BOOL bRegulate) { m_bRegulateBarSize = bRegulate; }

    /// @}
    /// @name Keyboard focus, updates and help
    /// @{

    /// Gives the focus to a bar's first window item. TB_NO_BAR enters the bars at the first, or with Shift the last.
    static BOOL SetToolBarFocus(UINT nBarID, CFrameWnd* pFrame = nullptr);
    static BOOL SetWindowItemFocus(UINT nItemID, CFrameWnd* pFrame = nullptr);
    static WTavikToolBar* GetToolBarWithFocus(CFrameWnd* pFrame = nullptr);

    /// Whether side `first` comes before side `second` for the keyboard: top, left, bottom, right, floating.
    static BOOL GetFocusFirst(DockPosition first, DockPosition second);

    /// Updates and repaints the visible bars now. A nonzero hint limits this to items that share a bit with it.
    static void ForceUpdate(DWORD dwHint = 0, CFrameWnd* pFrame = nullptr);

    /// Passes the system-wide message that the frame is handling on to every item.
    static void BroadcastSystemMessage(CFrameWnd* pFrame);

    static void CancelToolTips();

    /// Runs the toolbars dialog for the frame (null: the host frame). When the user leaves it by its Customize
    /// button, the customise command is posted to the frame. TRUE when the dialog ended with OK.
    static BOOL LaunchTavikToolBarListDlg(CFrameWnd* pFrame = nullptr);

    /// Shows the menu that lists the bars, for a toolbar or a dock bar. FALSE when none was shown.
    static BOOL PopupContextMenu(CWnd* pWnd, CPoint ptScreen);

    /// Runs the update handlers of the library's own two entries of that menu, as WM_INITMENUPOPUP must.
    static void UpdateContextMenu(CMenu& menu, CFrameWnd* pFrame);

    /// @}
    /// @name Flyouts
    /// A flyout is a small bar that opens beside a flyout button, or where the host launches it, and shows the items of
    /// a bar of the factory layout. One is open at a time in the process.
    /// @{

    /// The rows of the flyout table. Each answers FALSE, with 0 in the out value, when no row matches.
    static BOOL FindFlyoutDefaultID(CFrameWnd* pFrame, UINT nButtonID, UINT& nToolID);
    static BOOL GetFlyoutToolBarID(CFrameWnd* pFrame, UINT nButtonID, UINT& nBarID);
    static BOOL GetFlyoutButtonIDFromToolBarID(CFrameWnd* pFrame, UINT nBarID, UINT& nButtonID);
    static int FindNumFlyoutRows(CFrameWnd* pFrame, UINT nButtonID); ///< 0 when the table gives none.

    /// Opens the flyout of a bar that the flyout table names, at a screen point. `nFlags` holds FLYOUT_ bits.
    static BOOL LaunchFlyout(UINT nBarID, CPoint ptScreen, UINT nFlags, CWnd* pFrame = nullptr);
    static BOOL LaunchFlyout(UINT nBarID, CPoint ptScreen, BOOL bHorizontal, BOOL bPiano, CWnd* pFrame = nullptr);
    static BOOL LaunchFlyout(const char* pszBar, CPoint ptScreen, UINT nFlags, CWnd* pFrame = nullptr);
    static BOOL LaunchFlyout(const char* pszBar, CPoint ptScreen, BOOL bHorizontal, BOOL bPiano,
                             CWnd* pFrame = nullptr);

    /// Closes the open flyout, whichever bar it shows. FALSE for one that closes by itself, which is left open.
    static BOOL DestroyFlyout(UINT nBarID, CWnd* pFrame = nullptr);
    static BOOL DestroyFlyout(const char* pszBar, CWnd* pFrame = nullptr);

    /// Closes the open flyout when it closes by itself. While the flyout runs a drag or a sweep, that waits for its
    /// end.
    static void DeleteFlyout();

    /// The button whose flyout is open; null for a launched one.
    static WTavikFlyoutButton* GetFlyoutButton() { return m_pFlyoutButton; }

    /// @}
    /// @name Switches for the whole process
    /// @{

    static void EnableIdleUpdate() { m_bIdleUpdateOn = TRUE; }
    static void DisableIdleUpdate() { m_bIdleUpdateOn = FALSE; }

    static void EnableTavikToolBarCustomizing(BOOL bEnable) { m_bEnableCustomizing = bEnable; }
    static BOOL IsCustomizingEnabled(CFrameWnd* pFrame); ///< The switch above and IsCustomizingAllowed.
    static BOOL IsCustomizingAllowed(CFrameWnd* pFrame); ///< What the frame's manager was initialised with.
    static void SetCustomizeMode(BOOL bOn) { m_bCust = bOn; }
    static BOOL InCustomizeMode() { return m_bCust; }

    static void DisableSmartDocking(BOOL bDisable) { m_bSmartDocking = !bDisable; }
    static BOOL IsSmartDockingEnabled() { return m_bSmartDocking; }
    static void DisableDocking(BOOL bDisable) { m_bDockingDisabled = bDisable; }
    static BOOL IsDockingDisabled() { return m_bDockingDisabled; }

    /// Keeps the controls of hidden bars alive on the platforms that would discard them.
    static void DisableOnTheFlyItemDiscards() { m_bEnableDiscards = FALSE; }
    static BOOL IsPlatformNT();

    static void SetStatusBar(WTavikToolBar* pStatusBar) { m_pStatusBar = pStatusBar; }
    static WTavikToolBar* GetStatusBar() { return m_pStatusBar; }
    static WTavikToolBar* GetFlyoutBar() { return m_pFlyout; }

    /// The one item that is selected in customise mode. Spacers cannot be selected.
    static void SelectItem(WTavikToolBarItem* pItem, BOOL bRedraw);
    static WTavikToolBarItem* GetSelectedItem() { return m_pSelectedItem; }

    static BOOL m_bShowStatusHelp; ///< Whether the item under the mouse is described in the status line.

    /// @}
    /// @name The layout file, for readers of its parts
    /// @{

    static CArchive* StartBarStorage(BOOL bLoad, CWnd* pFrame, CFile* pFile);
    static void EndBarStorage(CArchive* pArchive);
    static void LoadGlobalProperties(CArchive& ar, BOOL bIgnore, CWnd* pFrame);
    static void LoadBar(CArchive& ar, WBarData& data);
    static void LoadBarState(CArchive& ar, WBarData& data);
    static void LoadBarItems(CArchive& ar, WBarData& data);
    static BOOL MergeToolBars(CFrameWnd* pFrame, CArchive& arOld, int nOldVersion);
    static void MergeBar(CFrameWnd* pFrame, CArray<WBarData*, WBarData*>& oldDefaults, WBarData& userBar);

    /// Reads every bar of a factory layout into new records, which FreeResourceBarData deletes.
    static BOOL GetResourceBarData(CFrameWnd* pFrame, CArray<WBarData*, WBarData*>& bars, UINT nResourceID);
    static BOOL GetResourceBarData(UINT nBarID, int nVersion, WBarData& data);
    static void FreeResourceBarData(CArray<WBarData*, WBarData*>& bars);

    static BOOL InLoadTavikToolBars() { return m_bInLoadTavikToolBars; }
    static void SetInLoadTavikToolBars(BOOL bLoading) { m_bInLoadTavikToolBars = bLoading; }

    static UINT m_unConfigVersion; ///< The layout version being read; the current one outside loading.

    /// @}

    // ================================================================================================================
    // One bar
    // ================================================================================================================

    WTavikToolBar();
    ~WTavikToolBar() override;

    /// Creates the window and registers the bar with its frame, whose toolbars must have been loaded. From then on the
    /// object goes with its window; after a failure it stays the caller's.
    BOOL Create(CWnd* pParent, UINT nBarID, DWORD dwStyle, UINT nID);

    /// Destroys a bar of the user's, window and object. FALSE for a system-defined bar.
    BOOL DeleteBar();

    static void RegisterBar(WTavikToolBar* pBar);
    static BOOL RemoveBar(WTavikToolBar* pBar);

    /// Shows or hides the bar and tells the owner. With `bDelay` the frame is laid out at its next idle time.
    void Show(BOOL bShow, BOOL bDelay);

    /// @name Identity and style
    /// @{

    UINT GetID() const { return m_nID; }
    BOOL SetID(UINT nID); ///< Refused when another bar of the frame has the ID.
    virtual void GetBarName(CString& strName) const;
    /// Names the bar, and the frame in which it floats.
    void SetCaption(const CString& strCaption);

    /// The frame that the bar was created for, wherever it floats.
    CFrameWnd* GetTopLevelFrame() const { return m_pTopLevelFrame; }
    WTavikToolBarManager* GetToolBarManager() const;
    WTBBitmapManager* GetBitmapManager() const;

    /// True for the palette of buttons on the customisation sheet.
    virtual BOOL IsCustomizeDialog() const { return FALSE; }

    UINT GetTBStyle() const { return m_nTBStyle; }
    void SetTBStyle(UINT nStyle);
    void SetTextOnlyButton(BOOL bTextOnly); ///< FALSE changes nothing.
    void SetBMPOnlyButton(BOOL bImageOnly); ///< FALSE changes nothing.

    /// Each group of the system style that the bar has becomes the default; each that it lacks is taken from there.
    void UpdateSystemStyle();

    BOOL IsReadOnly() const { return HasTBStyle(BARSTYLE_READ_ONLY); }
    BOOL UsePianoEffect() const { return HasTBStyle(BARSTYLE_PIANO); }
    BOOL IsNoUserShow() const { return HasTBStyle(BARSTYLE_NO_USER_SHOW); }
    BOOL IsSystemDefined() const { return HasTBStyle(BARSTYLE_SYSTEM_DEFINED); }
    BOOL IsNoVerticalDock() const { return HasTBStyle(BARSTYLE_NO_VERTICAL_DOCK); }
    BOOL IsInspector() const { return HasTBStyle(BARSTYLE_INSPECTOR); }
    BOOL IsDim() const { return HasTBStyle(BARSTYLE_DIM); }
    BOOL IsFlat() const { return HasTBStyle(BARSTYLE_FLAT); }
    BOOL IsButtonSmall() const { return HasTBStyle(BARSTYLE_SMALL_BUTTONS); }
    BOOL IsButtonLarge() const { return HasTBStyle(BARSTYLE_LARGE_BUTTONS); }
    BOOL IsButtonHuge() const { return HasTBStyle(BARSTYLE_HUGE_BUTTONS); }
    BOOL IsBMPOnlyButton() const { return HasTBStyle(BARSTYLE_IMAGE_ONLY); }
    BOOL IsBmpTextBtn() const { return HasTBStyle(BARSTYLE_TEXT_BESIDE | BARSTYLE_TEXT_BELOW); }
    BOOL IsBmpTextBtnVert() const { return HasTBStyle(BARSTYLE_TEXT_BELOW); }
    BOOL IsTextOnlyButton() const { return HasTBStyle(BARSTYLE_TEXT_ONLY); }

    /// @}
    /// @name Items
    /// The bar owns its items. Mode 0 means the items shown now; only an inspector bar has others.
    /// @{

    /// The items of a mode, built on first use from the layout file's block or the factory layout. May be null.
    virtual WTBIArray* GetItemArray(UINT nMode = 0);

    /// Inserts a new item of the item table, or gives null. With `bCreate` its control is made at once.
    WTavikToolBarItem* AddItem(int nIndex, UINT nItemID, BOOL bCreate);

    /// The same for a copy of an item, with all that a layout file would hold of it.
    WTavikToolBarItem* AddItem(int nIndex, WTavikToolBarItem* pSource, BOOL bCreate);

    /// Reads one stored item and appends it to a mode. Null when the item is dropped; throws when it cannot be read.
    WTavikToolBarItem* AddItem(UINT nMode, CArchive& ar);

    /// Inserts a new item of the item table into one of the bar's arrays; an index of -1 appends.
    WTavikToolBarItem* AddItemHelper(WTBIArray* pItems, UINT nItemID, int nIndex);

    /// Makes the bar the owner of both variants of an item and lets them initialise.
    void AdoptItem(WTavikToolBarItem* pItem);

    /// Destroys an item, and any spacer that this leaves doubled or at an end.
    virtual void RemoveItem(WTavikToolBarItem* pItem, UINT nMode);

    BOOL SetItems(const UINT* pItemIDs, int nCount); ///< Replaces the items by those of an ID list.
    BOOL SetItems(WBarData& data);                   ///< Takes over the record's items, or else uses its ID list.
    virtual BOOL ResetItems();                       ///< Back to the factory layout's items.

    /// Destroys all items. With `bRemoveArrays` the factory layout's come back on next use; without, none do.
    void DeleteItems(BOOL bRemoveArrays);

    /// A new item of the item table with its vertical variant, on no bar yet. The caller passes it to DestroyItem.
    static WTavikToolBarItem* ConstructItem(UINT nItemID, WTavikToolBarManager* pManager);
    static WTavikToolBarItem* ConstructToolBarItem(ItemData* pRow);
    static void DestroyItem(WTavikToolBarItem* pItem);

    /// Drops whatever the bar remembers of an item that is going: focus, captures, hover and selection.
    void ForgetItem(const WTavikToolBarItem* pItem);

    void CreateToolBarItem(WTavikToolBarItem* pItem); ///< Makes the controls of both variants.
    void CreateAllItems();                            ///< Undoes DiscardAllItems.
    void DiscardAllItems();                           ///< Frees the controls where the platform is short of them.

    virtual WTavikToolBarItem* ItemFromPoint(CPoint ptClient);
    virtual int IndexFromItem(WTavikToolBarItem* pItem, UINT nMode);
    virtual void GetAdjacentItems(WTavikToolBarItem*& pPrevious, WTavikToolBarItem*& pNext, WTavikToolBarItem* pItem,
                                  UINT nMode);

    /// A handle names an item in the high word of a tool ID.
    virtual WORD GetItemHandle(WTavikToolBarItem* pItem);
    virtual WTavikToolBarItem* ItemFromHandle(WORD wHandle);

    /// The selection of customise mode has moved to an item of this bar, or (null) has left the bar.
    virtual void OnItemSelected(WTavikToolBarItem* /*pItem*/) {}

    /// @}
    /// @name Flyouts and the piano effect
    /// Points are in client coordinates.
    /// @{

    /// Opens a flyout for a button of this bar, closing the one that was open. `pIDs` and `nCount` give the items when
    /// the flyout table names no bar of the frame for `nButtonID`. `cx` and `cy` are the button cell; the flyout goes
    /// to the screen point `pt`, a column below it when `bVertical`, else a row to its right; `bStrip` keeps it to one
    /// line when the table gives no row count. Null when it could not be made.
    WFlyoutBar* CreateFlyout(WTavikFlyoutButton* pButton, CPoint pt, UINT nButtonID, BOOL bVertical, BOOL bStrip,
                             BOOL bTopMost, int cx, int cy, CString& strName, UINT* pIDs, int& nCount);

    /// Has the button's flyout opened after the bar's flyout delay, unless KillFlyoutTimer comes first.
    BOOL SetFlyoutTimer(WTavikTimedFlyoutButton* pButton);
    BOOL KillFlyoutTimer();

    /// A press that slides from item to item, pressing the one under the pointer, and acts on the one where it ends.
    /// It runs until the button is released, on this bar and on the open flyout.
    virtual void StartPianoEffect(UINT nFlags, CPoint pt);
    virtual void EndPianoEffect(UINT nFlags, CPoint pt);
    virtual void MovePianoEffect(UINT nFlags, CPoint pt);
    virtual void CancelPianoEffect();
    virtual BOOL TrackPianoEffect();

    /// @}
    /// @name The user's editing of the items
    /// Points are in client coordinates.
    /// @{

    /// Drags the item under the point, or its sizing edge, until the button is released. FALSE for a mere click.
    BOOL DragBegin(CPoint pt);
    virtual BOOL CanSizeItem(WTavikToolBarItem* pItem, CPoint pt);
    virtual void StartItemResize(CPoint ptScreen);

    /// The item before which a drop would land; null for the end. `bNewRow`: it starts a row below the point.
    WTavikToolBarItem* ClosestItemFromPoint(CPoint pt, BOOL& bNewRow);
    virtual void GetDropTargets(WTavikToolBarItem*& pPrevious, WTavikToolBarItem*& pNext, CPoint pt);
    virtual CRect ClosestTargetFromPoint(CPoint pt, BOOL& bNewRow); ///< Where the insertion mark goes.

    /// Inserts and selects a copy, with the spacers that it needs. Null when the item table cannot make one.
    virtual WTavikToolBarItem* InsertItem(CPoint pt, WTavikToolBarItem* pSource);

    /// Moves an item by the length of a spacer, which is added or removed beside it.
    virtual void ShiftItem(BOOL bForward, WTavikToolBarItem* pItem);

    BOOL OnSeparateRows(WTavikToolBarItem* pFirst, WTavikToolBarItem* pSecond);
    BOOL OnSeparateRows(int nFirst, int nSecond);
    void GetSpacerRect(WTavikToolBarItem* pItem, CRect& rect);

    /// @}
    /// @name Layout and painting
    /// @{

    /// Sets the button cell. A cell that the font does not fit is replaced by a standard one that it does.
    virtual void SetItemSizes(int cx, int cy);
    virtual void GetItemSizes(int& cx, int& cy) const;
    virtual int GetItemHeight() const { return m_sizeItem.cy; }
    virtual int GetItemWidth() const { return m_sizeItem.cx; }

    /// Passes a changed button cell on to the items.
    virtual void UpdateItemSizes();

    /// Puts each item's variant for the orientation in its place.
    void UpdateOrientation(BOOL bHorizontal);

    /// Lays the bar and its frame out again after a change to its items, and repaints.
    void UpdateToolBar();
    void RepositionItems();

    /// Lays the items out in `*pRect`, whose right and bottom receive what they need. Only measures without `bMove`.
    virtual void PositionItems(CRect* pRect, BOOL bMove, DockPosition position);

    /// The same for the one line that starts at `*pIndex`, which moves past it. TRUE when a spacer ends the line.
    BOOL PositionItemsOnLine(BOOL bAfterGroupEnd, int* pIndex, CRect* pLine, BOOL bMove, DockPosition position);

    /// Shapes a floating bar: the narrowest layout that is no taller than `*pRect`, or than the layout at its width.
    void FitItemsToHeight(CRect* pRect);
    void FitItemsToWidth(CRect* pRect);

    virtual CSize GetBarSize(DockPosition position);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    virtual void AdjustWnd(CRect* /*pRect*/) {}

    int GetMargin(BOOL bTopBottom, DockPosition position) const;
    virtual BOOL ShowGripper(BOOL bTopEdge, DockPosition position) const;
    void GetActiveRect(CRect& rect) const; ///< The part of the client area that items may occupy.
    BOOL IsSingleColumn();
    BOOL IsSingleRow(CRect rect);

    void DoPaint(CDC* pDC) override;
    void PaintGripper(CDC* pDC, CRect rect, BOOL bHorizontal);

    /// @}
    /// @name Its place, and dragging it to another
    /// @{

    DockPosition GetDockPosition() const { return m_placement.position; }
    BOOL IsFloating() const { return m_placement.position == DOCKPOS_FLOATING; }
    BOOL IsHorizontal() const { return !IsVerticalPosition(m_placement.position); }
    TBarPlacement& GetPlacement() { return m_placement; }
    TStoredPlacement& GetStoredPlacement() { return m_stored; }

    int GetFloatWidth() const { return m_nFloatWidth; }
    void SetFloatWidth(int nWidth) { m_nFloatWidth = nWidth; }
    CSize GetFloatSize() const { return m_shapes.floating; }

    /// The frames call these two before and after they dock or float the bar.
    void SaveDockState();
    void UpdateDockState(UINT nDockBarID);

    /// Floats a docked bar where it last floated, and docks a floating one where it was last docked.
    virtual void RestorePreviousDockState();

    /// Drags the bar's outline until the button is released.
    virtual void StartDrag(CPoint ptScreen);

    /// The dock bar's ID, and the rectangle in its client coordinates: as they are now, or as they were stored.
    void _GetDockLocation(UINT& nDockBarID, BOOL bStored) const;
    void _GetBarRect(CRect& rect, BOOL bStored) const;

    /// @}
    /// @name Mouse and menu capture
    /// @{

    void SetItemCapture(WTavikToolBarNonWindowItem* pItem);
    void ReleaseItemCapture();
    WTavikToolBarNonWindowItem* GetItemCapture() const { return m_input.pCapture; }

    /// Route the mouse to an item without taking or releasing the window's capture.
    void SetButtonCapture(WTavikToolBarNonWindowItem* pItem) { m_input.pCapture = pItem; }
    void ReleaseButtonCapture() { m_input.pCapture = nullptr; }

    /// True unless this bar holds the mouse capture.
    BOOL IsMouseCaptured() const;

    void SetMenuItemCapture(WTavikToolBarItem* pItem) { m_input.pMenuCapture = pItem; }
    void ReleaseMenuItemCapture() { m_input.pMenuCapture = nullptr; }

    /// The item that was last told that the mouse is over it.
    WTavikToolBarItem* GetPrvTrackItem() const { return m_input.pTracked; }
    void SetPrvTrackItem(WTavikToolBarItem* pItem) { m_input.pTracked = pItem; }

    BOOL IsPianoEffectOn() const { return m_input.bPiano; }
    void SetPianoEffect(BOOL bOn) { m_input.bPiano = bOn; }

    /// @}
    /// @name Keyboard focus
    /// @{

    void SetFocusItem(WTavikToolBarItem* pItem);
    WTavikToolBarItem* GetFocusItem() const { return m_input.pFocus; }

    virtual WTavikToolBarItem* GetFirstItem();       ///< The first enabled item that can have the focus.
    virtual WTavikToolBarItem* GetFirstWindowItem(); ///< The first enabled window item.

    /// The next enabled item (window item) round the bar; null when there is none but `pItem`.
    virtual WTavikToolBarItem* GetNextItem(WTavikToolBarItem* pItem, BOOL bForward);
    virtual WTavikToolBarItem* GetNextWindowItem(WTavikToolBarItem* pItem, BOOL bForward);

    /// Where Tab goes from an item: possibly the item itself. Null when no other item is enabled.
    WTavikToolBarItem* GetNextFocusItem(WTavikToolBarItem* pItem, BOOL bForward);

    /// Moves the focus to the next bar in keyboard order, and after the last to the frame's menu bar.
    void ChangeToolBarFocus(BOOL bForward);
    BOOL SetFocusToNextToolBar(BOOL bForward, DockPosition position);
    BOOL SetFocusToToolBarOnDiffDockBar(BOOL bForward);
    BOOL SetFocusOnAFloatingDockBar(BOOL bForward);
    static BOOL SetFocusToStatusBar(int nAtBottom);

    void OkItems();     ///< Return was pressed.
    void CancelItems(); ///< Escape was pressed.

    /// @}
    /// @name Idle update, tips and status help
    /// @{

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    virtual void UpdateItems(CFrameWnd* pTarget, BOOL bDisableIfNoHandler);

    /// Lets an inspector bar follow the application's mode. TRUE when it now shows other items.
    BOOL UpdateMode();

    /// The tool ID at a point: the item's handle in the high word and its hit code in the low word; or NO_HIT.
    INT_PTR OnToolHitTest(CPoint ptClient, TOOLINFO* pInfo) override;
    void FilterToolTipMessage(MSG* pMsg);
    BOOL SetStatusText(INT_PTR nHit) override;
    BOOL DisplayToolTips() const;
    BOOL DisplayStatusHelp() const;
    BOOL IsTopFrameActive() const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    /// @}

    // ================================================================================================================
    // For derived bars
    // ================================================================================================================
protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void PostNcDestroy() override;

    /// Creates the window alone, for a bar that is not one of its frame's registered bars.
    BOOL CreateBarWindow(CWnd* pParent, DWORD dwStyle, const CRect& rect, UINT nID);

    // The steps of a drag.
    virtual void Move(CPoint ptScreen);
    virtual BOOL Track();
    virtual void EndDrag();
    virtual void CancelDrag();
    DockPosition CanDock();
    void DrawFocusRect(BOOL bRemove = FALSE);
    void OnKey(int nKey, BOOL bDown);
    void UpdateState(BOOL* pFlag, BOOL bNewValue);
    void AdjustDragRect(CRect& rect, UINT nDockBarID);
    void SetDragSizes();

    // The steps of resizing an item. ResizeItem moves `m_resize.pOutline`.
    virtual BOOL TrackItemResize();
    virtual void ResizeItem(CPoint ptScreen);
    virtual void EndItemResize(CPoint ptScreen);
    virtual void CancelItemResize();

    BOOL IsDataAcceptable(COleDataObject* pDataObject) override;
    DROPEFFECT DropHitTest(CPoint pt, WHilite*& pHilite) override;
    BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dwEffect, CPoint pt) override;

    /// Ask the frame to dock or float the bar, with the sound and the tidying up that the user's gesture gets.
    void DockForUser(DockPosition side, const RECT* pScreenRect);
    void FloatForUser(CPoint ptScreen);

    /// Acts on Tab, Return or Escape.
    void ProcessItemKeyDown(MSG* pMsg);

    /// The items of a mode; an empty array is entered when it has none.
    WTBIArray& ObtainItemArray(UINT nMode);

    /// Lays the items out in the room that the window has now, and repaints.
    void LayOutClientArea();

    /// One step of UpdateItems: runs the host's update handler for an item, unless a forced update passes it by.
    static void UpdateItem(VTBCmdUI& cmdUI, WTavikToolBarItem& item, CFrameWnd* pTarget, BOOL bDisableIfNoHandler);

    /// The item that a mouse message is for: the one that holds the capture, else the one under the point.
    WTavikToolBarItem* MouseTarget(CPoint ptClient);

    void OnDestroy();
    void OnShowWindow(BOOL bShow, UINT nStatus);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMessage);
    void OnWindowPosChanged(WINDOWPOS* pPosition);
    void OnContextMenu(CWnd* pWnd, CPoint ptScreen);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);
    void OnLButtonDblClk(UINT nFlags, CPoint pt);
    void OnRButtonDown(UINT nFlags, CPoint pt);
    void OnRButtonUp(UINT nFlags, CPoint pt);
    void OnRButtonDblClk(UINT nFlags, CPoint pt);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnCancelMode();
    void OnCaptureChanged(CWnd* pNewWnd);
    LRESULT OnMouseEnter(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    UINT OnGetDlgCode();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKillFocus(CWnd* pNewWnd);
    void OnEnterMenuLoop(BOOL bPopup);
    void OnExitMenuLoop(BOOL bPopup);
    void OnInitMenu(CMenu* pMenu);
    void OnInitMenuPopup(CMenu* pMenu, UINT nIndex, BOOL bSysMenu);
    void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu);
    LRESULT OnMenuChar(UINT nChar, UINT nFlags, CMenu* pMenu);
    void OnMeasureItem(int nControlID, MEASUREITEMSTRUCT* pMeasure);
    void OnDrawItem(int nControlID, DRAWITEMSTRUCT* pDraw);
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryBarType(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnNotifyFormat(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    void OnToolTipText(TOOLTIPTEXT& request);
    DECLARE_MESSAGE_MAP()

    /// Which items the bar's input goes to.
    struct TInputState
    {
        WTavikToolBarItem* pFocus = nullptr;
        WTavikToolBarNonWindowItem* pCapture = nullptr;
        WTavikToolBarItem* pMenuCapture = nullptr;
        WTavikToolBarItem* pTracked = nullptr;
        BOOL bItemHoldsMouse = FALSE; ///< `pCapture` came with the window's capture.
        BOOL bMouseInside = FALSE;
        BOOL bPiano = FALSE;
    };

    UINT m_nID = 0;
    UINT m_nTBStyle = 0;
    CFrameWnd* m_pTopLevelFrame = nullptr;
    BOOL m_bVisibleState = TRUE; ///< See SetVisibleStates.

    WTBIArrayMap m_items;
    UINT m_nCurrentMode = 0;
    std::optional<std::vector<BYTE>> m_itemBlock; ///< The layout file's item records, until the items are built.
    CSize m_sizeItem{TB_SMALL_BUTTON};
    BOOL m_bItemSizesStale = TRUE;
    BOOL m_bDestroying = FALSE; ///< The window is going: no more items are built.

    TBarPlacement m_placement;
    TStoredPlacement m_stored;
    TBarShapes m_shapes;
    TBarDragState m_drag;
    int m_nFloatWidth = TB_UNBOUNDED;

    /// The delay of timed flyout buttons.
    struct TFlyoutTimer
    {
        BOOL bRunning = FALSE;
        UINT nDelay = 250; ///< In milliseconds.
        WTavikTimedFlyoutButton* pButton = nullptr;
    };

    TInputState m_input;
    TFlyoutTimer m_flyoutTimer;
    TItemResizeState m_resize;
    BOOL m_bDropTarget = FALSE;

    static WTavikToolBarManager* m_pDefaultManager; ///< Owned, from InitTavikToolBars to DestroyTavikToolBars.
    static WTavikToolBar* m_pStatusBar;
    static WTavikToolBar* m_pFlyout; ///< Always a WFlyoutBar.
    static WTavikFlyoutButton* m_pFlyoutButton;
    static WTavikToolBarItem* m_pSelectedItem;
    static UINT m_unSysStyle;
    static int m_nDefaultBorder;
    static CSize m_csArchScreen; ///< The work area for which the file being read was written.
    static DWORD m_dwHint;       ///< Of the last forced update.
    static HCURSOR m_hArrowCursor;
    static HCURSOR m_hHResizeCursor;
    static HCURSOR m_hVResizeCursor;
    static HCURSOR m_hOldCursor; ///< From before an item was resized.
    static BOOL m_bInitialized;
    static BOOL m_bIdleUpdateOn;
    static BOOL m_bEnableCustomizing;
    static BOOL m_bEnableDiscards;
    static BOOL m_bRegulateBarSize;
    static BOOL m_bSmartDocking;
    static BOOL m_bDockingDisabled;
    static BOOL m_bCust;
    static BOOL m_bFrameVisible;
    static BOOL m_bInLoadTavikToolBars;
    static BOOL m_bOrganizing; ///< The bars are being placed or flowed.

private:
    class WToolbarHilite;
    class WDragSourceManagerMultiLitterToolbarItem;
    using ItemDrag = WDragSourceManagerMultiLitterToolbarItem;

    BOOL HasTBStyle(UINT nBits) const { return (m_nTBStyle & nBits) != 0; }
    static CFrameWnd* FrameOf(CWnd* pWnd);
    static WTavikToolBar* CreateUserBar(CFrameWnd* pFrame, UINT nID, const char* pszName, CSize cell, BOOL bVisible);
    void DestroyBar();
    void ApplyRecord(WBarData& data);
    void SaveBarState(CArchive& ar);
    void SaveBarItems(CArchive& ar);

    UINT ResolveMode(UINT nMode) const;
    void BuildStoredItems();
    void BuildDefaultItems();
    void BuildMissingModes(std::span<const UINT> itemIDs);
    void TakeItems(WTBIArrayMap& arrays);

    void SetCell(CSize button);
    CSize Measure(DockPosition position);
    CSize MeasureLongestMode(DockPosition position);
    void KeepWithinWorkArea();

    void BecomeDropTarget();
    bool IsDropBesideItself(const ItemDrag& drag, CPoint pt);
    void GiveUpItem(const ItemDrag& drag);
    HCURSOR GetItemResizeCursor() const;

    WTavikToolBar* PianoTargetAt(CPoint& pt);
    void ShowIdleMessage();

    void TrackItem(WTavikToolBarItem* pItem);
    void PrepareForPress(const MSG& msg);
    void UpdateForOwner();

    BOOL GetToolBarPositionHelper(UINT& nState, int& nLine, int& nOffset, CPoint& pt, int& nFloatWidth);
    BOOL GetOffSetAndLineNumber(int& nLine, int& nOffset);
    BOOL DockToolBarHelper(DockPosition position, int nLine, int nOffset);
    BOOL FloatToolBarHelper(CPoint pt, int nFloatWidth);
};

/// Swaps the x and y coordinates, so that the arithmetic of a row can serve a column.
TVKUI_API void TransposeRect(CRect* pRect);
