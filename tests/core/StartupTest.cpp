#include "CoreTest.h"

#include <tvkctl/tvkctl.h>
#include <tvkfwk/documents/DocTemplate.h>
#include <tvkfwk/module/Resources.h>
#include <tvkfwk/scopes/ScopeExit.h>

namespace
{
HMODULE ModuleOf(const void* pAddress)
{
    HMODULE hModule = nullptr;
    GetModuleHandleEx(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                      static_cast<const char*>(pAddress), &hModule);
    return hModule;
}

using Startup = CoreTest;

/// Answers the control library's tip query with one tip for the whole of it.
class TippedControl : public CWnd
{
    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        if (nMessage != WM_TVK_TIPQUERY)
            return CWnd::WindowProc(nMessage, wParam, lParam);
        WTipQuery& query = *reinterpret_cast<WTipQuery*>(lParam);
        if (wParam == TIPQUERY_SUPPORT)
            query.dwFlags |= TIPQUERY_HAS_TIPS;
        else if (wParam == TIPQUERY_HIT_TEST)
            query.nIndex = 1;
        else
            lstrcpyn(query.pszText, "A control's tip", query.nTextLength + 1);
        return 1;
    }
};
} // namespace

TEST(Modules, ClassesAndResourcesAreFoundInWhicheverModuleHasThem)
{
    const std::pair<const char*, const char*> classes[] = {
        {"CWnd", "TVKFWK90.dll"}, {"WCategory", "TVKUI90.dll"}, {"ScriptCategory", nullptr}};
    for (const auto& [lpszClass, lpszModule] : classes)
        EXPECT_EQ(ModuleOf(CRuntimeClass::FromName(lpszClass)), GetModuleHandle(lpszModule)) << lpszClass;

    const std::unique_ptr<CObject> pObject(CRuntimeClass::FromName("ScriptCategory")->CreateObject());
    ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(WCategory)));
    EXPECT_STREQ(DYNAMIC_DOWNCAST(WCategory, pObject.get())->GetName(), "Scripts");

    EXPECT_EQ(CString::FromResource(IDS_TOOLBAR_CATEGORY_NAME), "All Toolbars");
    EXPECT_EQ(ModuleOf(FindResourceString(IDS_TOOLBAR_CATEGORY_NAME).data()), GetModuleHandle("TVKUI90.dll"));
    EXPECT_EQ(ModuleOf(FindResourceString(IDS_CONFIG_FOREIGN).data()), GetModuleHandle(nullptr));
}

TEST(UiData, ExistsFromStartUpAndEndsItsFoldersInOneBackslash)
{
    CString strPath;
    EXPECT_EQ(GetTvkUiData(), nullptr);
    EXPECT_FALSE(BuildConfigFilePath(strPath, "bars"));

    EXPECT_EQ(TVKUIInit({}), 1);
    ASSERT_NE(GetTvkUiData(), nullptr);
    EXPECT_EQ(GetTvkUiData()->GetConfigFolder(), "");

    TVKUIInit({.lpszConfigFolder = "C:\\one", .lpszSecondFolder = "C:\\two\\"});
    EXPECT_EQ(GetTvkUiData()->GetConfigFolder(), "C:\\one\\");
    EXPECT_EQ(GetTvkUiData()->GetSecondFolder(), "C:\\two\\");
}

TEST(UiData, KeepsTheFirstTemplateAndEachManagerForAsLongAsItLives)
{
    TVKUIInit({});
    WTvkUiData& data = *GetTvkUiData();
    CSingleDocTemplate first(IDR_MAIN_MENU, nullptr, nullptr, nullptr);
    CSingleDocTemplate second(IDR_MAIN_MENU, nullptr, nullptr, nullptr);
    data.SetDocTemplate(&first);
    data.SetDocTemplate(&second);
    EXPECT_EQ(data.GetDocTemplate(), &first);

    EXPECT_TRUE(LeakCheck::Around([&] {
        WCustomizeMgr manager;
        manager.Initialize(IDR_MASTER_MENU);
        manager.RegisterMenus(IDR_MAIN_MENU, IDR_CONTEXT_MENUS);
        manager.RegisterDynamicCmds(ID_FIRST_DYNAMIC, ID_LAST_DYNAMIC);
        manager.LoadMainMenu(IDR_MAIN_MENU);
        manager.GetMasterMemMenu();
        manager.GetCommandInformation(data.GetIDManager()->AllocateID("Dead", "Command"));
        data.SetCustomizeMgr(nullptr);
        EXPECT_EQ(data.GetCustomizeMgr(), &manager);
    }));
    EXPECT_FALSE(data.GetCustomizeMgr() || data.GetContextMenuMgr() || data.GetIDManager());
}

TEST_F(Startup, RotatedFontsRunDownwardsAndUpwardsAlsoAfterASettingChange)
{
    const auto inkOf = [](HFONT hFont) {
        return CRect(Picture::OfDrawing({200, 200}, [&](HDC hDC) {
                         SelectObject(hDC, hFont);
                         SetBkMode(hDC, TRANSPARENT);
                         TextOut(hDC, 100, 100, "Toolbar", 7);
                     }).BoundsOfAllBut(GetSysColor(COLOR_BTNFACE)));
    };
    EXPECT_TRUE(LeakCheck::Around([&] {
        const CRect downwards = inkOf(GetTvkUiData()->GetTopToBottomFont());
        const CRect upwards = inkOf(GetTvkUiData()->GetBottomToTopFont());
        EXPECT_TRUE(downwards.top >= 99 && downwards.Height() > 2 * downwards.Width());
        EXPECT_TRUE(upwards.bottom <= 101 && upwards.Height() > 2 * upwards.Width());
        TVKUI_OnSettingChange(0, 0);
    }));
}

TEST_F(Startup, TipWidthCountsCharactersOfTheTipFont)
{
    const float fCharWidth = GetAvgCharDimensions(GetStockFont(STOCK_FONT_TIP)).fWidth;
    EXPECT_EQ(TVKUIGetTipWidth(), static_cast<int>(39 * fCharWidth));

    TVKUISetTipWidth(10);
    TVKUI_OnSysColorChange();
    EXPECT_EQ(TVKUIGetTipWidth(), static_cast<int>(10 * fCharWidth));

    // The system's fonts change for every program at once, so they are put back whatever happens here.
    NONCLIENTMETRICS metrics{.cbSize = sizeof metrics};
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const NONCLIENTMETRICS before = metrics;
    const ScopeExit restore([&] {
        SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof before, const_cast<NONCLIENTMETRICS*>(&before), 0);
        TVKUI_OnSettingChange(SPI_SETNONCLIENTMETRICS, 0);
    });
    metrics.lfStatusFont.lfHeight *= 3;
    SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    TVKUI_OnSettingChange(SPI_SETNONCLIENTMETRICS, 0);
    const float fLargerWidth = GetAvgCharDimensions(GetStockFont(STOCK_FONT_TIP)).fWidth;
    EXPECT_GT(fLargerWidth, 2 * fCharWidth);
    EXPECT_EQ(TVKUIGetTipWidth(), static_cast<int>(10 * fLargerWidth));
}

TEST_F(Startup, TheTipSwitchAlsoSilencesTheControls)
{
    CWnd window;
    TippedControl control;
    window.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(100, 100, 400, 200), nullptr, 0);
    control.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 100), &window, 1);
    Show(window);

    for (const BOOL bEnabled : {FALSE, TRUE})
    {
        TVKUIEnableToolTips(bEnabled);
        user.MoveTo(PointIn(window, {250, 50})).MoveTo(CentreOf(control));
        const bool bShown = static_cast<bool>(
            WaitUntil([] { return FindWindowTitled("A control's tip") != nullptr; }, std::chrono::milliseconds(1500)));
        EXPECT_EQ(bShown, bEnabled != FALSE);
    }
    window.DestroyWindow();
}
