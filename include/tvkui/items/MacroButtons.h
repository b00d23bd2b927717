#pragma once

#include <tvkctl/link/LinkCtrlData.h>
#include <tvkui/items/DropDownButtons.h>

#include <tvkfwk/menus/Menu.h>

class WCategory;

/// A button that runs a named command (a macro) of one of the host's dynamic command categories. It holds a reference
/// to the command's ID while it lives, takes its texts from the category, and its images too when the category has
/// some. The bar stores its category and macro names, which give it its ID again when the layout is read.
class TVKUI_API WTavikMacroButton : public WTavikToolBarButton, public WLinkCtrlDataView
{
public:
    WTavikMacroButton() = default;
    ~WTavikMacroButton() override;

    static WTavikToolBarItem* ConstructItem();

    /// Names the macro, and the image store's image of the button (index and column).
    void Initialise(const char* pszCategory, const char* pszMacro, int nImage1, int nImage2);
    /// Null when the ID manager has no such category.
    WCategory* GetCategory();
    /// Takes the images that the category has for the macro, if it has any.
    void UpdateBitmapFromCategory();

    const CString& GetCategoryName() const { return m_strCategory; }
    const CString& GetMacroName() const { return m_strMacro; }
    /// The dynamic command ID that a click sends; 0 when none was left.
    UINT GetAllocatedID() const { return m_nAllocatedID; }

    /// The record: category and macro names and both image numbers, then the button's record. A macro that can get no
    /// ID is read to its end and answers FALSE.
    BOOL Archive(CArchive& ar, UINT nVersion) override;
    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    void GetHelpText(CString& strText) override;
    UINT GetToolTipID() override { return m_nAllocatedID; }
    UINT GetUpdateUIID() override { return m_nAllocatedID; }
    void GetToolTipText(CString& strText, int nIndex) override;
    /// A copy names the same macro of the same category.
    BOOL IsCopy(WTavikToolBarItem& other) override;
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    /// `dwData` points to a DYNAMIC_COMMAND_INFO, whose command and category names are compared.
    BOOL CompareItemData(DWORD_PTR dwData) override;
    void OnTBButtonClicked() override;
    /// The macro's name.
    void GetButtonText(CString& strText) override;
    using WTavikToolBarButton::GetButtonText;
    HBITMAP GetButtonBitmap(VTB_BTNBMP_SIZE size) override;

    /// The category's images have changed (kCategoryImagesChanged).
    BOOL UpdateView(DWORD dwHint) override;

private:
    void AllocateID();
    void TakeTextFromCategory();

    UINT m_nAllocatedID = 0;
    CString m_strCategory;
    CString m_strMacro;
    HBITMAP m_hSmallBitmap = nullptr; ///< The category's.
    HBITMAP m_hLargeBitmap = nullptr; ///< The category's.
    WCategory* m_pCategory = nullptr;
};

/// A menu button that lists the programs of the "Applications" section of the common profile file, one
/// "Menu text=path" line each, and starts the one the user picks. A relative path is taken from the profile file's
/// folder.
class TVKUI_API WAppLauncherButton : public WTavikToolBarMenuButton
{
public:
    /// At most this many programs are listed.
    static constexpr int MAX_PROGRAMS = 20;

    struct LauncherItem
    {
        CString strMenuText;
        CString strCommand; ///< The program's full path.
        HICON hIcon = nullptr;
    };

    /// The owner-drawn menu of the programs.
    class TVKUI_API LaunchPopupMenu : public CMenu
    {
    public:
        void MeasureItem(MEASUREITEMSTRUCT* pMeasure) const;
        void DrawItem(DRAWITEMSTRUCT* pDraw) const;
        void SetWidestEntry(int nWidth) { m_nWidest = nWidth; }

    private:
        int m_nWidest = 0;
    };

    /// Reads the list, shows it and starts the choice.
    class TVKUI_API Launcher
    {
    public:
        Launcher() = default;
        Launcher(const Launcher&) = delete;
        Launcher& operator=(const Launcher&) = delete;
        ~Launcher();

        /// `screenPoint` is where the menu opens, `rcExclude` the button on the screen.
        void InvokeLauncher(CPoint& screenPoint, CWnd* pOwner, const CRect& rcExclude);
        /// Tracks the menu and starts the program chosen. Its answer, 0 for none.
        UINT ProcessMenu(LaunchPopupMenu* pMenu, CPoint& screenPoint, CWnd* pOwner, const CRect& rcExclude);

        /// Reads the section into the entries. FALSE when it is too long to be read whole.
        BOOL ReadPrograms(CDC& dc, LaunchPopupMenu& menu);
        int GetCount() const { return m_nCount; }
        const LauncherItem& GetItem(int nIndex) const { return m_Items[static_cast<size_t>(nIndex)]; }
        /// Starts a program, its path quoted. FALSE when it could not be started.
        static BOOL Start(const CString& strCommand);

        LaunchPopupMenu* GetOpenMenu() const { return m_pOpenMenu; }

    private:
        BOOL AddProgram(const char* pszLine, const CString& strFolder, CDC& dc, LaunchPopupMenu& menu, int& nWidest);

        LauncherItem m_Items[MAX_PROGRAMS];
        int m_nCount = 0;
        LaunchPopupMenu* m_pOpenMenu = nullptr;
    };

    static WTavikToolBarItem* ConstructItem();

    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    BOOL OnDDBDropDown() override;
    BOOL OnTBMeasureItem(int nControlID, MEASUREITEMSTRUCT* pMeasure) override;
    BOOL OnTBDrawItem(int nControlID, DRAWITEMSTRUCT* pDraw) override;

private:
    Launcher* m_pOpen = nullptr; ///< While its menu is tracked.
};
