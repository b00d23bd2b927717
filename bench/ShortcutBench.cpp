#include "support/BenchHost.h"
#include "support/Harness.h"

#include <tvkui/shortcuts.h>

namespace
{
constexpr int FEW = 500;
constexpr int MANY = 5000;
constexpr UINT DEFAULT_TABLE = 1;
constexpr UINT TABLE_OF_FEW = 2;
constexpr UINT TABLE_OF_MANY = 3;

/// No keyboard has so many keys. Characters beyond its own let every shortcut be one stroke, which is the hardest case.
constexpr UINT FIRST_CHARACTER = 0x100;

/// The measured key is bound with every combination of modifiers, but not alone, as a letter is in a real table. (The
/// system passes over a key that no entry names without asking for the modifiers, in about a microsecond.)
constexpr UINT UNBOUND_KEY = VK_F8;
constexpr int MODIFIER_COMBINATIONS = 7;

WKeyStroke StrokeOfEntry(int nEntry)
{
    if (nEntry < MODIFIER_COMBINATIONS)
        return WKeyStroke((nEntry + 1) * WKeyStroke::Shift | UNBOUND_KEY);
    return WKeyStroke(WKeyStroke::Ctrl | WKeyStroke::CharFlag | (FIRST_CHARACTER + nEntry));
}

void FillTable(WSCKManager& manager, UINT nTableID, int nShortcuts, Report& report)
{
    bool bAllAdded = true;
    for (int i = 0; i < nShortcuts; ++i)
    {
        WKeySequence keys;
        keys.InsertFirst(StrokeOfEntry(i));
        bAllAdded &= manager.AddShortcut(nTableID, &keys, CMD_FIRST + i) != FALSE;
    }
    report.Require(bAllAdded, "the table takes every shortcut");
}

HACCEL MakeAccelerators(int nEntries)
{
    std::vector<ACCEL> entries;
    for (int i = 0; i < nEntries; ++i)
    {
        const WKeyStroke stroke = StrokeOfEntry(i);
        const int nModifiers =
            (stroke.IsShift() ? FSHIFT : 0) | (stroke.IsAlt() ? FALT : 0) | (stroke.IsCtrl() ? FCONTROL : 0);
        entries.push_back(
            {static_cast<BYTE>(FVIRTKEY | nModifiers), LOWORD(stroke.GetKeyWord()), static_cast<WORD>(CMD_FIRST + i)});
    }
    return ::CreateAcceleratorTable(entries.data(), nEntries);
}
} // namespace

BENCHMARK(shortcuts, UnboundKey)
{
    static constexpr TSCKTableData TABLES[] = {{TABLE_OF_FEW, 0}, {TABLE_OF_MANY, 0}};
    BenchHost host;
    WCustomizeMgr& customizeMgr = host.CustomizeMgr();
    customizeMgr.RegisterShortcutKeys(0, DEFAULT_TABLE, TABLES, std::size(TABLES));
    FillTable(*customizeMgr.GetSckManager(), TABLE_OF_FEW, FEW, report);
    FillTable(*customizeMgr.GetSckManager(), TABLE_OF_MANY, MANY, report);
    const HACCEL hAccelerators = MakeAccelerators(FEW);

    MSG key{host.Frame().m_hWnd, WM_KEYDOWN, UNBOUND_KEY, 1};
    const auto withTable = [&](UINT nTableID) -> Round {
        return [&, nTableID] {
            customizeMgr.ChangeCurrentShortcutKeyTable(nTableID);
            return Repeated(200, [&] { customizeMgr.TranslateShortcutKeys(&key); })();
        };
    };
    report.Compare("an unbound key, 500 shortcuts / the system's accelerators", 0.5, withTable(TABLE_OF_FEW),
                   Repeated(200, [&] { ::TranslateAccelerator(key.hwnd, hAccelerators, &key); }));
    report.Compare("an unbound key, 5,000 shortcuts / 500 shortcuts", 1.5, withTable(TABLE_OF_MANY),
                   withTable(TABLE_OF_FEW));
    ::DestroyAcceleratorTable(hAccelerators);
}
