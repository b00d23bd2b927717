#pragma once

#include "rig/UiTest.h"
#include "TestIds.h"

#include <tvkui/core.h>

/// A category with the commands "Tidy" and "Cut & Dry", which notes what is run.
class ScriptCategory : public WCategory
{
    DECLARE_DYNCREATE(ScriptCategory)

public:
    const char* GetName() override { return "Scripts"; }
    POSITION GetFirstCmd() override;
    const char* GetNextCmd(POSITION& pos) override;
    void Invoke(const char* lpszCommand) override;
    const char* GetHelpText(const char* lpszCommand) override;

    std::vector<std::string> invoked;
    /// Runs at the start of Invoke.
    std::function<void()> onInvoke;

private:
    CString m_strHelp;
};

/// The started library with a customise manager, three dynamic IDs and the category "Scripts". Its files are in
/// `folder` and begin with "abc".
class CoreTest : public UiTest
{
protected:
    CoreTest();

    void StartLibrary(WWorkspaceManager* pWorkspaces = nullptr) const;
    static WIDManager& IDs() { return *TVKUIGetIDManager(); }
    static ScriptCategory& Scripts();

    /// The header of one of this application's files.
    static Bytes Header(const ConfigKind& kind, int nStoredVersion = 402);

    WCustomizeMgr manager;
};
