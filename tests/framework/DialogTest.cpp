#include "DialogIds.h"
#include "WindowFixture.h"

#include <tvkfwk/dialogs/FileDialog.h>
#include <tvkfwk/dialogs/PropertySheet.h>

using testing::ElementsAre;

namespace
{
constexpr INT_PTR STILL_OPEN = -99;

class Owner : public CWnd
{
public:
    int nSaves = 0;

private:
    void OnSave() { ++nSaves; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Owner, CWnd)
    ON_COMMAND(IDC_SAVE, &Owner::OnSave)
END_MESSAGE_MAP()

class OrderDialog : public CDialog
{
public:
    OrderDialog() : CDialog(IDD_ORDER) {}

    CString name = "Pens";
    int nCount = 3;
    int nNameChanges = 0;
    bool bEndAtOnce = false;

private:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_NAME, name);
        DDX_Text(pDX, IDC_COUNT, nCount);
    }

    BOOL OnInitDialog() override
    {
        if (bEndAtOnce)
            EndDialog(IDABORT);
        return CDialog::OnInitDialog();
    }

    void OnNameChanged() { ++nNameChanges; }
    void OnKickIdle() { UpdateDialogControl(IDC_SAVE, this, TRUE); }
    void OnUpdateSave(CCmdUI* pCmdUI) { pCmdUI->Enable(!IsDlgButtonChecked(IDC_URGENT)); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(OrderDialog, CDialog)
    ON_EN_CHANGE(IDC_NAME, &OrderDialog::OnNameChanged)
    ON_MESSAGE_VOID(WM_KICKIDLE, &OrderDialog::OnKickIdle)
    ON_UPDATE_COMMAND_UI(IDC_SAVE, &OrderDialog::OnUpdateSave)
END_MESSAGE_MAP()

class Page : public CPropertyPage
{
public:
    using CPropertyPage::CPropertyPage;

    int nCount = 1;
    Log log;

private:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_COUNT, nCount); }
    void OnOK() override { log.push_back("ok"); }
    void OnCancel() override { log.push_back("cancel"); }
};

class Dialogs : public WindowFixture<Owner>
{
protected:
    template <class Modal>
    void Open(Modal& modal)
    {
        nResult = STILL_OPEN;
        Start([&] { nResult = modal.DoModal(); });
    }

    INT_PTR nResult = STILL_OPEN;
    OrderDialog dialog;
};

class Sheets : public Dialogs
{
protected:
    Sheets()
    {
        sheet.AddPage(&first);
        sheet.AddPage(&second);
    }

    CPoint Tab(int nIndex) const
    {
        CRect rect;
        TabCtrl_GetItemRect(sheet.GetTabControl()->m_hWnd, nIndex, &rect);
        return CentreOf(ClientOnScreen(sheet.GetTabControl(), rect));
    }

    Page first{IDD_FIRST_PAGE};
    Page second{IDD_SECOND_PAGE};
    CPropertySheet sheet{"Options"};
};
} // namespace

TEST_F(Dialogs, WhatTheUserEntersComesBackWithOk)
{
    Open(dialog);
    EXPECT_FALSE(window.IsWindowEnabled());
    EXPECT_NEAR(CentreOf(WindowRect(dialog)).x, CentreOf(WindowRect(window)).x, 1);
    EXPECT_EQ(TextOf(ControlOf(dialog, IDC_NAME)), "Pens");
    EXPECT_EQ(dialog.nNameChanges, 0) << "filling the controls must not notify";

    user.Type("Ink").Key(VK_TAB).Type("12");
    user.Key(VK_RETURN);
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(std::tuple(dialog.name, dialog.nCount), std::tuple("Ink", 12));
    EXPECT_GT(dialog.nNameChanges, 0);
    EXPECT_TRUE(window.IsWindowEnabled());
    EXPECT_EQ(GetActiveWindow(), window.m_hWnd);
}

TEST_F(Dialogs, ABadNumberKeepsTheDialogOpenAtItsField)
{
    Open(dialog);
    user.Key(VK_TAB);
    for (const char* text : {"7x", "-", "9999999999"})
    {
        boxes.Expect();
        user.Type(text).Click(CentreOf(ControlOf(dialog, IDOK)));
        ASSERT_EQ(nResult, STILL_OPEN) << text;
        EXPECT_EQ(GetFocus(), ControlOf(dialog, IDC_COUNT));
    }
    user.Type("50").Key(VK_RETURN);
    EXPECT_EQ(dialog.nCount, 50);
}

TEST_F(Dialogs, EveryWayOutGivesTheOwnerBack)
{
    const std::tuple<std::string, std::function<void()>, INT_PTR> ways[] = {
        {"escape", [&] { user.Type("x").Key(VK_ESCAPE); }, IDCANCEL},
        {"close box", [&] { user.ClickCaptionButton(CloseBoxOf(dialog)); }, IDCANCEL},
        {"quit", [] { PostQuitMessage(0); }, -1},
        {"destroyed", [&] { dialog.DestroyWindow(); }, -1},
    };
    for (const auto& [name, leave, nExpected] : ways)
    {
        SCOPED_TRACE(name);
        Open(dialog);
        leave();
        Settle();
        ASSERT_EQ(nResult, nExpected);
        EXPECT_EQ(dialog.m_hWnd, nullptr);
        EXPECT_EQ(dialog.name, "Pens");
        EXPECT_TRUE(window.IsWindowEnabled());
        EXPECT_EQ(TakeQuit(), name == "quit");
    }

    dialog.bEndAtOnce = true;
    EXPECT_EQ(dialog.DoModal(), IDABORT);
    EXPECT_EQ(CDialog(IDD_NOT_THERE).DoModal(), -1);
    EXPECT_TRUE(window.IsWindowEnabled());
}

TEST_F(Dialogs, ControlsAreUpdatedAtIdleTimeAndCommandsGoOnToTheOwner)
{
    Open(dialog);
    user.Click(CentreOf(ControlOf(dialog, IDC_SAVE)));
    EXPECT_EQ(window.nSaves, 1);
    user.Click(CentreOf(ControlOf(dialog, "Urgent")));
    EXPECT_FALSE(IsWindowEnabled(ControlOf(dialog, IDC_SAVE)));
    user.Key(VK_ESCAPE);
}

TEST_F(Dialogs, TheSaveDialogAddsTheDefaultExtension)
{
    CFileDialog save(FALSE, "csv", folder.Path("keys").c_str(), OFN_HIDEREADONLY, "Tables|*.csv||");
    Open(save);
    user.Key(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return nResult == IDOK; }));
    EXPECT_EQ(save.GetPathName(), folder.Path("keys.csv").c_str());
}

TEST_F(Sheets, PagesAreMadeWhenFirstShownAndValidatedWhenLeft)
{
    Open(sheet);
    EXPECT_EQ(second.m_hWnd, nullptr);
    user.Click(CentreOf(ControlOf(first, IDC_SAVE)));
    EXPECT_EQ(window.nSaves, 1);

    boxes.Expect();
    first.SetDlgItemText(IDC_COUNT, "many");
    user.Click(Tab(1));
    EXPECT_EQ(sheet.GetActivePage(), &first);

    user.Type("8").Keys({VK_CONTROL, VK_TAB});
    EXPECT_EQ(sheet.GetActivePage(), &second);
    EXPECT_EQ(first.nCount, 8);

    second.SetDlgItemText(IDC_COUNT, "9");
    user.Click(CentreOf(ControlOf(sheet, IDOK)));
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(second.nCount, 9);
    EXPECT_THAT(first.log, ElementsAre("ok"));
    EXPECT_EQ(first.m_hWnd, nullptr);
    EXPECT_TRUE(window.IsWindowEnabled());
}

TEST_F(Sheets, CancellingTellsOnlyThePagesThatWereShown)
{
    const std::function<void()> ways[] = {
        [&] { user.Key(VK_ESCAPE); },
        [&] { user.Click(CentreOf(ControlOf(sheet, IDCANCEL))); },
        [&] { user.ClickCaptionButton(CloseBoxOf(sheet)); },
    };
    for (const auto& cancel : ways)
    {
        Open(sheet);
        cancel();
        ASSERT_EQ(nResult, IDCANCEL);
        EXPECT_THAT(std::exchange(first.log, {}), ElementsAre("cancel"));
        EXPECT_THAT(second.log, ElementsAre());
    }
}

TEST_F(Sheets, AChildSheetGainsAndLosesPages)
{
    sheet.RemovePage(&second);
    ASSERT_TRUE(sheet.Create(&window, WS_CHILD | WS_VISIBLE));
    EXPECT_TRUE(window.IsChild(&sheet));
    EXPECT_FALSE(sheet.GetDlgItem(IDOK)->IsWindowVisible());

    sheet.AddPage(&second);
    user.Click(Tab(1)).Key(VK_ESCAPE);
    EXPECT_TRUE(second.IsWindowVisible());
    EXPECT_THAT(second.log, ElementsAre()) << "Escape must not cancel a sheet without buttons";

    sheet.RemovePage(&second);
    EXPECT_EQ(second.m_hWnd, nullptr);
    EXPECT_EQ(sheet.GetActivePage(), &first);
    EXPECT_TRUE(first.IsWindowVisible());
}

TEST_F(Sheets, APageWithoutATemplateFailsTheSheet)
{
    Page missing(IDD_NOT_THERE);
    sheet.AddPage(&missing);
    EXPECT_EQ(sheet.DoModal(), -1);
    EXPECT_TRUE(window.IsWindowEnabled());
}

TEST_F(Sheets, OpeningAndClosingLeaksNothing)
{
    EXPECT_TRUE(LeakCheck::Around([&] {
        Open(dialog);
        user.Key(VK_RETURN);
        Open(sheet);
        user.Click(Tab(1)).Key(VK_RETURN);
        first.log = second.log = Log();
    }));
}
