#pragma once

#include "rig/UiTest.h"
#include "ShortcutIds.h"

#include <tvkfwk/files/File.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/UiData.h>
#include <tvkui/shortcuts.h>

inline constexpr UINT CTRL = WKeyStroke::Ctrl;
inline constexpr UINT ALT = WKeyStroke::Alt;
inline constexpr UINT SHIFT = WKeyStroke::Shift;
inline constexpr UINT CHARACTER = WKeyStroke::CharFlag;

/// A sequence of key words that can be passed where a pointer to one is wanted.
class Seq
{
public:
    Seq(std::initializer_list<UINT> keys);
    operator const WKeySequence*() const { return &m_sequence; }

private:
    WKeySequence m_sequence;
};

/// A main window that translates shortcuts as a host does, and records what reaches it.
class KeyWindow : public CWnd
{
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

    std::vector<WPARAM> commands;
    std::string typed;
};

/// A host with the tables of Shortcuts.rc and room for two dynamic commands, but no shortcut keys until Register.
class ShortcutTest : public UiTest
{
protected:
    static constexpr char DEFAULT_FILE[] = "keysdef.sck";

    ShortcutTest();
    ~ShortcutTest() override;

    /// A new customise manager, as at the start of a run.
    void StartLibrary(WWorkspaceManager* pWorkspace = nullptr);
    bool Register(UINT nDefaultTable = TABLE_MAIN,
                  const std::vector<TSCKTableData>& tables = {{TABLE_TEXT, SCK_TABLE_MULTI_STROKE}});
    /// Saves as a host does at shut-down, and starts again.
    void Restart();
    void ShowWindow();

    WSCKManager& Keys() const;
    std::string KeysOf(UINT nCommand) const;
    std::string ActiveFile() const;
    static Bytes Header(WORD nVersion = 402);
    /// A file whose main table holds one shortcut of one stroke.
    static Bytes FileWith(UINT nKey, UINT nCommand, WORD nVersion = 402);

    /// Types a path into the file dialog that is coming up, and confirms it.
    void ChooseFile(const std::string& path, bool bAskedToOverwrite = false);

    std::unique_ptr<WCustomizeMgr> host;
    KeyWindow window;
};
