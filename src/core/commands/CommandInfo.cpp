#include <tvkui/core/CommandInfo.h>

#include <tvkui/core/CmdStringParser.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/Mnemonics.h>
#include <tvkui/core/UiData.h>

namespace
{

UINT FlagOfLetter(char chLetter)
{
    constexpr std::pair<char, UINT> kLetters[] = {{'T', kToolBarCommand},
                                                  {'M', kMenuCommand},
                                                  {'A', kShortcutCommand},
                                                  {'C', kContainerCommand},
                                                  {'R', kReadOnlyCommand}};
    for (const auto& [chUpper, nFlag] : kLetters)
        if (chLetter == chUpper || chLetter == chUpper - 'A' + 'a')
            return nFlag;
    return 0;
}

CString LastElement(const CString& strPath)
{
    return strPath.Mid(strPath.ReverseFind('\n') + 1);
}

CString ForDisplay(const CString& strText, BOOL bKeepMnemonics)
{
    return bKeepMnemonics ? strText : StrippedMenuText(strText, kStripAmpersands);
}

} // namespace

UINT GetCommandUIFlags(const CString& strText)
{
    const int nTab = strText.Find('\t');
    if (nTab < 0)
        return kAnywhereCommand;

    UINT nFlags = 0;
    for (int i = nTab + 1; i < strText.GetLength(); ++i)
    {
        const UINT nFlag = FlagOfLetter(strText[i]);
        if (nFlag == 0)
            return 0;
        nFlags |= nFlag;
    }
    return (nFlags & kAnywhereCommand) ? nFlags : nFlags | kAnywhereCommand;
}

WCommandInfo::WCommandInfo(const CString& strPath, UINT nFlags, UINT nCmdID)
    : m_strPath(strPath), m_nFlags(nFlags), m_nCmdID(nCmdID)
{
}

WCommandInfo::WCommandInfo(const WCommandInfo& other) : WCommandInfo(other.m_strPath, other.m_nFlags, other.m_nCmdID) {}

WCommandInfo& WCommandInfo::operator=(const WCommandInfo& other)
{
    m_strPath = other.m_strPath;
    m_nFlags = other.m_nFlags;
    m_nCmdID = other.m_nCmdID;
    return *this;
}

CString WCommandInfo::GetFullPath(BOOL bKeepMnemonics) const
{
    return ForDisplay(m_strPath, bKeepMnemonics);
}

CString WCommandInfo::GetCommandName(BOOL bKeepMnemonics) const
{
    return ForDisplay(LastElement(m_strPath), bKeepMnemonics);
}

CString WCommandInfo::GetCategoryName(BOOL bKeepMnemonics) const
{
    const int nLastBreak = m_strPath.ReverseFind('\n');
    return nLastBreak < 0 ? CString() : ForDisplay(LastElement(m_strPath.Left(nLastBreak)), bKeepMnemonics);
}

CString WCommandInfo::GetDescription() const
{
    // An ampersand in a dynamic command's names is part of them, and its category knows it by those names.
    constexpr BOOL bKeepMnemonics = TRUE;
    CString strText;
    if (IsDynamicCmd())
        TVKUIGetIDManager()->GetHelpText(GetCategoryName(bKeepMnemonics), GetCommandName(bKeepMnemonics), strText);
    else
        GetTvkUiData()->GetCmdStringParser().GetStatusBarText(m_nCmdID, strText);
    return strText;
}

BOOL WCommandInfo::IsDynamicCmd() const
{
    const WIDManager* pIDManager = TVKUIGetIDManager();
    return pIDManager && pIDManager->IsAllocatedID(m_nCmdID);
}
