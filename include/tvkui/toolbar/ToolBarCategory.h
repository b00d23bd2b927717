#pragma once

#include <tvkui/core/Category.h>

class CFrameWnd;

/// The toolbars of a frame as dynamic commands: each is named after a bar, and shows or hides it.
class TVKUI_API WTavikToolBarCategory : public WCategory
{
    DECLARE_DYNCREATE(WTavikToolBarCategory)

public:
    WTavikToolBarCategory();

    const char* GetName() override { return m_strName; }
    void SetName(const char* lpszName) override { m_strName = lpszName; }
    int GetCmdCount() override;
    POSITION GetFirstCmd() override;
    const char* GetNextCmd(POSITION& pos) override;
    void Invoke(const char* lpszCommand) override;
    const char* GetHelpText(const char* lpszCommand) override;
    void OnUpdateUI(CCmdUI* pCmdUI, const char* lpszCommand) override;

    /// The frame whose bars are meant; null for the host frame.
    virtual CFrameWnd* GetToolBarParentFrame() { return nullptr; }

private:
    CString m_strName;
    CString m_strLastText;
};
