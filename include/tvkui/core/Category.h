#pragma once

#include <tvkfwk/collections/Position.h>
#include <tvkfwk/objects/Object.h>
#include <tvkfwk/strings/String.h>
#include <tvkui/Export.h>

#include <memory>

class CCmdUI;
class WCategoryDataSrc;
class WLinkCtrlDataView;

/// The bit of WCategory::GetStyles that says that the category supplies button images.
inline constexpr DWORD kCategoryHasImages = 0x20;

/// The hint with which a category tells its views that its button images have changed.
inline constexpr DWORD kCategoryImagesChanged = 1;

/// A family of dynamic commands: commands that have names but no fixed IDs, such as the user's scripts.
/// The host derives a dynamically creatable class and registers it with WCustomizeMgr::AddDynamicCmdCategory.
/// A string that is returned stays the category's, and need only last until the next call.
class TVKUI_API WCategory : public CObject
{
    DECLARE_DYNCREATE(WCategory)

public:
    WCategory();
    ~WCategory() override;

    virtual const char* GetName();
    virtual void SetName(const char* lpszName);

    /// -1 when the category does not say.
    virtual int GetCmdCount();
    /// Null when there are no commands.
    virtual POSITION GetFirstCmd();
    /// The name at `pos`, or null at the end. Moves `pos` on, to null after the last command.
    virtual const char* GetNextCmd(POSITION& pos);

    virtual void Invoke(const char* lpszCommand);
    virtual const char* GetHelpText(const char* lpszCommand);
    virtual const char* GetToolTip(const char* lpszCommand);
    /// Whether lists keep the commands in the order of GetNextCmd instead of sorting them.
    virtual BOOL IsPreSorted();
    /// Enables the command.
    virtual void OnUpdateUI(CCmdUI* pCmdUI, const char* lpszCommand);
    virtual DWORD GetStyles();

    /// Makes a new command and returns its name; an empty name when none was made.
    virtual const char* OnCommandCreate();
    virtual BOOL OnCommandRename(const char* lpszOldName, const char* lpszNewName);
    virtual BOOL OnCommandDelete(const char* lpszCommand);
    virtual void OnCommandProperties(const char* lpszCommand);

    /// Gives the image of a command's buttons, as indices or as bitmaps. FALSE when it has none.
    virtual BOOL GetButtonBitmap(const char* lpszCommand, int& nImage1, int& nImage2, HBITMAP& hSmallBitmap,
                                 HBITMAP& hLargeBitmap);

    /// From now on `view` hears of UpdateBitmapsOnUI.
    BOOL RegisterDataView(WLinkCtrlDataView& view);
    /// Tells the registered views that the button images have changed.
    void UpdateBitmapsOnUI();

    /// Takes a command off every toolbar, menu and shortcut table; with `bAsk`, only if the user agrees.
    void RemoveCommandFromUI(const char* lpszCommand, BOOL bAsk);

private:
    std::unique_ptr<WCategoryDataSrc> m_pDataSrc;
};
