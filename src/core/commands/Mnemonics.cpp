#include <tvkui/core/Mnemonics.h>

#include <tvkctl/environment/Environment.h>

#include <string>
#include <string_view>

namespace
{

constexpr size_t kMnemonicGroupLength = 4;

/// Far-East menus put the mnemonic behind the text, as in "(&O)".
bool BeginsWithMnemonicGroup(std::string_view text)
{
    return text.size() >= kMnemonicGroupLength && text.starts_with("(&") && text[2] != '&' && text[3] == ')';
}

std::string WithoutAmpersands(std::string_view text, bool bFarEast)
{
    std::string result;
    while (!text.empty())
    {
        if (bFarEast && BeginsWithMnemonicGroup(text))
        {
            text.remove_prefix(kMnemonicGroupLength);
            continue;
        }
        if (text.front() == '&')
            text.remove_prefix(1);
        if (!text.empty())
        {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

} // namespace

void StripMnemonic(CString& strText, UINT nFlags)
{
    if (const int nTab = strText.Find('\t'); nTab >= 0 && (nFlags & kStripShortcut))
        strText = strText.Left(nTab);
    if (nFlags & kStripAmpersands)
        strText = WithoutAmpersands(strText.View(), ZuvIsFarEastWindow());
}

CString StrippedMenuText(CString strText, UINT nFlags)
{
    StripMnemonic(strText, nFlags);
    return strText;
}
