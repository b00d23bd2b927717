/*
 * Registers document templates with the running application, opens documents through them and
 * reads the menu that the main window then shows. Add hands a template to the application and
 * returns it, and the tests open documents through that reference. Everything meets in m_pMainWnd:
 * SetUp clears it after Launch, the multi-document test puts its own frame there, and ShownMenu
 * and CloseMainWindow work on whatever it holds. Both helpers dereference it, so they may be
 * called only while a main window is set.
 */
#include "DocumentIds.h"
#include "host/HostTest.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/documents/Document.h>
#include <tvkfwk/documents/View.h>
#include <tvkui/core.h>
#include <tvkui/frames.h>

using testing::ElementsAre;

namespace
{

class Sheet : public CDocument
{
    DECLARE_DYNCREATE(Sheet)
};

class SheetView : public CView
{
    DECLARE_DYNCREATE(SheetView)

    void OnDraw(CDC* pDC) override { pDC->TextOut(0, 0, GetDocument()->GetTitle()); }
};

class SheetFrame : public WTavikSDIFrameWnd
{
    DECLARE_DYNCREATE(SheetFrame)
};

IMPLEMENT_DYNCREATE(Sheet, CDocument)
IMPLEMENT_DYNCREATE(SheetView, CView)
IMPLEMENT_DYNCREATE(SheetFrame, WTavikSDIFrameWnd)

/// Uses the test host for starting the library, and makes main windows of its own.
class DocTemplates : public HostTest
{
protected:
    void Register(WCustomizeMgr& manager) override { manager.RegisterMenus(IDR_TEST_MENU); }

    void SetUp() override
    {
        Launch();
        AfxGetApp()->m_pMainWnd = nullptr;
    }

    // The pointer is cleared before the window goes, so nothing that runs during the destruction
    // finds a dying main window in it.
    static void CloseMainWindow() { std::exchange(AfxGetApp()->m_pMainWnd, nullptr)->DestroyWindow(); }
    static HMENU ShownMenu() { return ::GetMenu(*AfxGetApp()->m_pMainWnd); }

    template <class TTemplate>
    static TTemplate& Add(UINT nIDResource, CRuntimeClass* pFrameClass)
    {
        auto* const pTemplate = new TTemplate(nIDResource, RUNTIME_CLASS(Sheet), pFrameClass, RUNTIME_CLASS(SheetView));
        AfxGetApp()->AddDocTemplate(pTemplate);
        return *pTemplate;
    }
};

TEST_F(DocTemplates, EveryDocumentWindowShowsTheCustomisedMenuOfTheFirstTemplate)
{
    Add<WTavikMultiDocTemplate>(IDR_TEST_MENU, RUNTIME_CLASS(WTavikMDIChildWnd));
    // The second template is a plain CMultiDocTemplate with another resource, yet a document
    // opened through it must show the customised menu of the first.
    auto& other = Add<CMultiDocTemplate>(IDR_OTHER_DOCUMENT, RUNTIME_CLASS(WTavikMDIChildWnd));
    auto* const pMain = new WTavikMDIFrameWnd;
    AfxGetApp()->m_pMainWnd = pMain;
    pMain->LoadFrame(IDR_OTHER_DOCUMENT);
    Show(pMain);

    Start([&] { other.OpenDocumentFile(nullptr); });
    EXPECT_EQ(ShownMenu(), customizeMgr->GetMainMenu());
    EXPECT_THAT(EntriesOf(ShownMenu()), ElementsAre("File", "Edit"));

    // With its only child closed, the frame returns to the menu of the resource it was loaded
    // with.
    Start([&] { pMain->MDIGetActive()->SendMessage(WM_CLOSE); });
    EXPECT_THAT(EntriesOf(ShownMenu()), ElementsAre("Other"));
    CloseMainWindow();
    // Windows destroys a menu together with the window it is attached to, so the customised one
    // has to be off the frame by then.
    EXPECT_TRUE(::IsMenu(customizeMgr->GetMainMenu()));
}

TEST_F(DocTemplates, ASingleDocumentFrameHasTheUsersMenusBeforeItIsShown)
{
    auto& sheets = Add<WTavikSingleDocTemplate>(IDR_TEST_MENU, RUNTIME_CLASS(SheetFrame));
    // FALSE opens the document without showing its frame, so the menu must already be in place.
    // Deleting position 0 takes "File" away, which leaves "Edit" to be saved and found again by
    // the second frame.
    sheets.OpenDocumentFile(nullptr, FALSE);
    ::DeleteMenu(ShownMenu(), 0, MF_BYPOSITION);
    EXPECT_TRUE(SaveTavikMenus());
    CloseMainWindow();

    sheets.OpenDocumentFile(nullptr, FALSE);
    EXPECT_THAT(EntriesOf(ShownMenu()), ElementsAre("Edit"));
    CloseMainWindow();
}

} // namespace
