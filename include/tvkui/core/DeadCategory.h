#pragma once

#include <tvkui/core/Category.h>

/// Stands in for a category that a stored layout names but the host no longer registers, so that the commands keep
/// their places until it comes back.
class TVKUI_API WDeadCategory : public WCategory
{
public:
    explicit WDeadCategory(const char* lpszName = "");

    const char* GetName() override;
    void SetName(const char* lpszName) override;
    int GetCmdCount() override;
    /// Tells the user that the command is not available.
    void Invoke(const char* lpszCommand) override;
    const char* GetHelpText(const char* lpszCommand) override;
    /// Leaves the command's state as it is.
    void OnUpdateUI(CCmdUI* pCmdUI, const char* lpszCommand) override;

private:
    CString m_strName;
    CString m_strScratch;
};
