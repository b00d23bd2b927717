/*
 * Gives the tests a command category backed by a fixed array, and a fixture that starts the
 * library around it. GetFirstCmd and GetNextCmd walk the array through a position that is really a
 * pointer into it, and Invoke records the names it is given. The library is started before the
 * manager registers the dynamic range and the category.
 */
#include "CoreTest.h"

namespace
{
const char* g_Scripts[] = {"Tidy", "Cut & Dry", nullptr};
}

IMPLEMENT_DYNCREATE(ScriptCategory, WCategory)

POSITION ScriptCategory::GetFirstCmd()
{
    return reinterpret_cast<POSITION>(g_Scripts);
}

const char* ScriptCategory::GetNextCmd(POSITION& pos)
{
    const auto pName = reinterpret_cast<const char**>(pos);
    // Looks one entry ahead: after "Cut & Dry" comes the null, so pos turns null together with the
    // last name.
    pos = pName[1] ? reinterpret_cast<POSITION>(pName + 1) : nullptr;
    return *pName;
}

void ScriptCategory::Invoke(const char* lpszCommand)
{
    if (onInvoke)
        onInvoke();
    invoked.push_back(lpszCommand);
}

const char* ScriptCategory::GetHelpText(const char* lpszCommand)
{
    m_strHelp = CString("Runs ") + lpszCommand;
    // The pointer holds until the next call overwrites m_strHelp.
    return m_strHelp;
}

CoreTest::CoreTest()
{
    StartLibrary();
    manager.Initialize(IDR_MASTER_MENU);
    manager.RegisterDynamicCmds(ID_FIRST_DYNAMIC, ID_LAST_DYNAMIC);
    manager.AddDynamicCmdCategory(RUNTIME_CLASS(ScriptCategory));
}

void CoreTest::StartLibrary(WWorkspaceManager* pWorkspaces) const
{
    TVKUIInit({.lpszProfileFile = folder.Path("profile.ini").c_str(),
               .lpszConfigFolder = folder.Path().c_str(),
               .lpszConfigPrefix = "abc",
               .lpszAppID = "App",
               .lpszSecondID = "2",
               .nMasterMenu = IDR_MASTER_MENU,
               .pWSManager = pWorkspaces});
}

ScriptCategory& CoreTest::Scripts()
{
    return dynamic_cast<ScriptCategory&>(*IDs().GetCustomCategory("Scripts"));
}

Bytes CoreTest::Header(const ConfigKind& kind, int nStoredVersion)
{
    return Bytes().Text("App").Text("2").Text(kind.lpszTitle).U32(kind.dwTag).U16(nStoredVersion);
}
