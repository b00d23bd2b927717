#pragma once

#include <tvkctl/Export.h>
#include <tvkfwk/controls/ToolTipCtrl.h>

/// A tooltip control whose texts may hold new lines, and wrap.
class TVKCTL_API WMultiLineTip : public CToolTipCtrl
{
    DECLARE_DYNAMIC(WMultiLineTip)

public:
    /// `dwStyle` holds TTS_ styles.
    BOOL Create(CWnd* pOwner, DWORD dwStyle = 0);

    using CToolTipCtrl::AddTool;
    using CToolTipCtrl::DelTool;

    /// `cbSize` is filled in by these: the full size of the record is one that older tooltip controls refuse.
    BOOL AddTool(TOOLINFO tool);
    void DelTool(TOOLINFO tool);
    BOOL HasTool(TOOLINFO tool);

    /// The width in pixels at which lines wrap; asked before every tip. By default that of 40 characters.
    virtual int GetTipWidth() const;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;
};
