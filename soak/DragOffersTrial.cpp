// Drag data in the library's own formats, offered by a second running copy of the program and dropped on the bars,
// the panel's dock bar and the frame while the bars are being customised. Such data stands for nothing here: every
// offer is refused, and nothing moves.

#include "Damage.h"
#include "Soak.h"
#include "SoakHost.h"

#include <tvkfwk/ole/DropTarget.h>

#include <array>
#include <iostream>

namespace
{
constexpr std::array<const char*, 3> kFormats{"Tavik Toolbar Button", "Tavik DockObject", "Tavik Menu"};
constexpr char kProbeFormat[] = "Soak Probe";

/// Takes the probe format, to show that a drag from the second program reaches this one at all.
class ProbeTarget : public COleDropTarget
{
public:
    DROPEFFECT OnDragOver(CWnd*, COleDataObject* pData, DWORD, CPoint) override
    {
        return pData->IsDataAvailable(static_cast<CLIPFORMAT>(::RegisterClipboardFormat(kProbeFormat)))
                   ? DROPEFFECT_COPY
                   : DROPEFFECT_NONE;
    }
    BOOL OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) override { return ++nDrops, TRUE; }

    int nDrops = 0;
};

class DragOffers : public SoakHost
{
protected:
    /// Starts the second program, drags from its window to `target`, and answers the effect it saw.
    int OfferFromSecondCopy(const char* pszFormat, OfferKind kind, std::uint64_t nSeed, CPoint target)
    {
        char szProgram[MAX_PATH] = {};
        ::GetModuleFileName(nullptr, szProgram, MAX_PATH);
        std::string command = std::string("\"") + szProgram + "\" --offer \"" + pszFormat + "\" " +
                              std::to_string(static_cast<int>(kind)) + " " + std::to_string(::GetCurrentProcessId()) +
                              " " + std::to_string(nSeed);
        PROCESS_INFORMATION process{};
        if (!StartProcess(command, process))
        {
            ADD_FAILURE() << "the second copy did not start: error " << ::GetLastError();
            return -1;
        }
        ::CloseHandle(process.hThread);

        HWND hOffer = nullptr;
        EXPECT_TRUE(WaitUntil([&] {
            hOffer = ::FindWindow(kOfferWindowClass, nullptr);
            return hOffer && ::IsWindowVisible(hOffer);
        })) << "the second copy shows no window";
        ::WaitForInputIdle(process.hProcess, 5000);
        if (hOffer)
        {
            // A window only just shown may not be under the pointer yet for the window server: press again.
            const auto isDragging = [&] { return CWnd::FromHandle(hOffer)->GetWindowText() == kOfferDragging; };
            for (int nTry = 0; nTry < 3 && !isDragging(); ++nTry)
            {
                user.Press(CentreOf(hOffer));
                if (!WaitUntil(isDragging, std::chrono::seconds(2)))
                    user.Release();
            }
            EXPECT_TRUE(isDragging()) << "the second copy's window takes no press";
            user.MoveTo(target).MoveBy(3, 2).Release();
        }

        const bool bEnded = WaitUntil([&] { return ::WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; });
        DWORD dwExit = 0;
        if (!bEnded)
            ::TerminateProcess(process.hProcess, 1);
        ::GetExitCodeProcess(process.hProcess, &dwExit);
        ::CloseHandle(process.hProcess);
        EXPECT_TRUE(bEnded) << "the second copy's drag did not end";
        return static_cast<int>(dwExit);
    }

    /// Where an offer is dropped: among the buttons of a bar, on the panel's dock bar, in the frame's pane.
    std::array<CPoint, 3> Targets() const
    {
        return {ButtonOf(CMD_COPY, "Standard"), CentreOf(docking->GetDockBar(DOCKBAR_LEFT)->m_hWnd),
                CentreOf(frame->GetDlgItem(AFX_IDW_PANE_FIRST)->m_hWnd)};
    }

    /// What a drop could change.
    std::string Layout() const
    {
        std::string layout;
        for (const std::string& name : BarNames())
        {
            layout += name + ":";
            for (const UINT nID : ItemsOf(name.c_str()))
                layout += std::to_string(nID) + ",";
        }
        const WTavikDockObj* pNotes = docking->FindDockObj(NOTES);
        return layout + " notes:" + (pNotes ? std::to_string(pNotes->GetDockPos()) : "gone");
    }
};
} // namespace

TEST_F(DragOffers, AreRefused)
{
    Launch();
    ShowNotes();
    WTavikToolBar::SetCustomizeMode(TRUE);
    PaintAll();

    // A window of this program that takes a format of its own: a drag from the second copy reaches it.
    CWnd probe;
    ASSERT_TRUE(probe.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), "Probe", WS_POPUP | WS_VISIBLE,
                               CRect(20, 700, 100, 760), nullptr, 0));
    ProbeTarget probeTarget;
    ASSERT_TRUE(probeTarget.Register(&probe));
    ASSERT_EQ(OfferFromSecondCopy(kProbeFormat, OfferKind::Noise, g_run.nSeed, CentreOf(probe.m_hWnd)),
              DROPEFFECT_COPY);
    ASSERT_EQ(probeTarget.nDrops, 1) << "drags between programs do not work here, so this trial could not fail";

    const std::string before = Layout();
    std::uint64_t nTried = 0;
    for (std::uint64_t nTrial = g_run.nFirst; nTrial < g_run.nFirst + g_run.nCount; ++nTrial)
    {
        Random random(g_run.nSeed * 0x9E3779B97F4A7C15ull + nTrial);
        const char* pszFormat = kFormats[random() % kFormats.size()];
        const auto kind = static_cast<OfferKind>(random() % static_cast<int>(OfferKind::Count));
        const CPoint target = Targets()[random() % 3];
        const std::string what = std::string("trial ") + std::to_string(nTrial) + ": \"" + pszFormat + "\" made as " +
                                 std::to_string(static_cast<int>(kind)) + ", dropped at " + std::to_string(target.x) +
                                 "," + std::to_string(target.y);
        std::cout << what << std::endl;

        EXPECT_EQ(OfferFromSecondCopy(pszFormat, kind, random(), target), DROPEFFECT_NONE) << what;
        Settle();
        EXPECT_EQ(Layout(), before) << what;
        ASSERT_TRUE(HostWorks()) << what;
        ++nTried;
    }
    probe.DestroyWindow();
    std::cout << "tried: " << nTried << std::endl;
}
