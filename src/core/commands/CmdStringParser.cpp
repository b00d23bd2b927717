#include <tvkui/core/CmdStringParser.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace
{

/// By kind of text.
constexpr std::array kKeys = {"", "SB", "TT", "BT", "MT"};

std::vector<CString> SplitIntoLines(const CString& strText)
{
    std::vector<CString> lines;
    int nStart = 0;
    for (int nEnd = strText.Find('\n'); nEnd >= 0; nEnd = strText.Find('\n', nStart))
    {
        lines.push_back(strText.Mid(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    lines.push_back(strText.Mid(nStart));
    return lines;
}

CString LineByNumber(const std::vector<CString>& lines, int nNumber)
{
    const size_t nIndex = std::max(nNumber, 1) - 1;
    return nIndex < lines.size() ? lines[nIndex] : CString();
}

} // namespace

void WCmdStringParser::GetStatusBarText(UINT nID, CString& strText, int nIndex)
{
    GetString(nID, kStatusBarText, strText, nIndex);
}

void WCmdStringParser::GetToolTipText(UINT nID, CString& strText, int nIndex)
{
    GetString(nID, kToolTipText, strText, nIndex);
}

void WCmdStringParser::GetMenuTipText(UINT nID, CString& strText, int nIndex)
{
    GetString(nID, kStatusBarText, strText, nIndex);
}

void WCmdStringParser::GetButtonText(UINT nID, CString& strText)
{
    GetString(nID, kButtonText, strText, kNoIndex);
}

void WCmdStringParser::GetString(UINT nID, UINT nKind, CString& strText, int nIndex) const
{
    strText.Empty();
    CString strResource;
    if (nID == 0 || !strResource.LoadString(nID) || strResource.IsEmpty())
        return;

    if (strResource[0] == m_chMarker)
        strText = FindTaggedText(strResource, nKind, nIndex);
    else if (nIndex != kNoIndex)
        strText = LineByNumber(SplitIntoLines(strResource), nIndex);
    else
        strText = FindPlainText(strResource, nKind);
}

CString WCmdStringParser::FindPlainText(const CString& strFields, UINT nKind)
{
    if (nKind < kStatusBarText || nKind > kButtonText)
        return {};

    std::vector<CString> fields = SplitIntoLines(strFields);
    std::erase_if(fields, [](const CString& strField) { return strField.IsEmpty(); });
    const bool bButtonBorrowsToolTip = nKind == kButtonText && fields.size() < kButtonText;
    return LineByNumber(fields, bButtonBorrowsToolTip ? UINT{kToolTipText} : nKind);
}

CString WCmdStringParser::FindTaggedText(CString strEntries, UINT nKind, int nIndex) const
{
    CString strKey = nKind < kKeys.size() ? kKeys[nKind] : "";
    if (nIndex != kNoIndex)
        strKey += std::to_string(nIndex);

    for (;;)
    {
        const CString strEntry = ExtractNextString(strEntries, m_chMarker);
        if (strEntry.IsEmpty())
            return {};
        if (strEntry.Left(strKey.GetLength()) == strKey)
            return strEntry.Mid(strKey.GetLength() + 1);
    }
}

CString WCmdStringParser::ExtractNextString(CString& strRest, char chSeparator)
{
    const int nStart = !strRest.IsEmpty() && strRest[0] == chSeparator ? 1 : 0;
    const int nEnd = strRest.Find(chSeparator, nStart);
    const CString strNext = nEnd < 0 ? strRest.Mid(nStart) : strRest.Mid(nStart, nEnd - nStart);
    strRest = nEnd < 0 ? CString() : strRest.Mid(nEnd + 1);
    return strNext;
}
