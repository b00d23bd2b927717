#include <tvkctl/sounds/Sounds.h>

#include <tvkctl/files/Paths.h>

#include <mmsystem.h>

namespace
{
std::function<void(const char*)>& Observer()
{
    static std::function<void(const char*)> observer;
    return observer;
}

CString ProgramName()
{
    char szPath[MAX_PATH] = "";
    GetModuleFileName(nullptr, szPath, MAX_PATH);
    return UTLSplitPath(szPath).strName;
}

CString ProgramKey()
{
    return "AppEvents\\Schemes\\Apps\\" + ProgramName();
}

CString ChosenSoundKey(const char* pszEvent)
{
    return ProgramKey() + "\\" + pszEvent + "\\.Current";
}

bool SetKeyText(const CString& strKey, const CString& strText)
{
    return RegSetKeyValue(HKEY_CURRENT_USER, strKey, nullptr, REG_SZ, static_cast<const char*>(strText),
                          strText.GetLength() + 1) == ERROR_SUCCESS;
}

std::optional<CString> GetKeyText(const CString& strKey)
{
    char szText[MAX_PATH] = "";
    DWORD cbText = sizeof szText;
    if (RegGetValue(HKEY_CURRENT_USER, strKey, nullptr, RRF_RT_REG_SZ, nullptr, szText, &cbText) != ERROR_SUCCESS)
        return std::nullopt;
    return szText;
}

bool SetKeyTextWhenMissing(const CString& strKey, const CString& strText)
{
    const LSTATUS status = RegGetValue(HKEY_CURRENT_USER, strKey, nullptr, RRF_RT_ANY, nullptr, nullptr, nullptr);
    return status == ERROR_SUCCESS || SetKeyText(strKey, strText);
}
} // namespace

BOOL PLXUIRegisterSoundEvent(const char* pszEvent, UINT nDisplayNameId)
{
    CString strLabel;
    if (!strLabel.LoadString(nDisplayNameId))
        strLabel = pszEvent;
    return SetKeyText(CString("AppEvents\\EventLabels\\") + pszEvent, strLabel) &&
           SetKeyTextWhenMissing(ProgramKey(), ProgramName()) && SetKeyTextWhenMissing(ChosenSoundKey(pszEvent), "");
}

BOOL PLXUIPlaySound(const char* pszEvent)
{
    if (Observer())
        Observer()(pszEvent);

    // Looking the file up here spares the usual, silent case the start of the sound system.
    const CString strFile = GetKeyText(ChosenSoundKey(pszEvent)).value_or("");
    return !strFile.IsEmpty() && PlaySound(strFile, nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

void PLXUISetSoundObserver(std::function<void(const char* pszEvent)> observer)
{
    Observer() = std::move(observer);
}
