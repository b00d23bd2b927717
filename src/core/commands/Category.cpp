#include <tvkui/core/Category.h>

#include <tvkctl/link/LinkCtrlData.h>
#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/commands/CmdUI.h>
#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/IDManager.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/UiData.h>

/// Connects a category with the buttons that show its images.
class WCategoryDataSrc : public WLinkCtrlDataSrc
{
public:
    void UpdateBitmap() { UpdateAllViews(kCategoryImagesChanged); }
};

namespace
{

bool UserAgreesToRemove(const CString& strCategory, const char* lpszCommand)
{
    return AfxMessageBox(CString::Formatted(IDS_REMOVE_COMMAND_QUESTION, strCategory, lpszCommand), MB_YESNO) == IDYES;
}

} // namespace

IMPLEMENT_DYNCREATE(WCategory, CObject)

WCategory::WCategory() = default;

WCategory::~WCategory() = default;

const char* WCategory::GetName()
{
    return nullptr;
}

void WCategory::SetName(const char*) {}

int WCategory::GetCmdCount()
{
    return -1;
}

POSITION WCategory::GetFirstCmd()
{
    return nullptr;
}

const char* WCategory::GetNextCmd(POSITION& pos)
{
    pos = nullptr;
    return nullptr;
}

void WCategory::Invoke(const char*) {}

const char* WCategory::GetHelpText(const char*)
{
    return nullptr;
}

const char* WCategory::GetToolTip(const char*)
{
    return nullptr;
}

BOOL WCategory::IsPreSorted()
{
    return TRUE;
}

void WCategory::OnUpdateUI(CCmdUI* pCmdUI, const char*)
{
    pCmdUI->Enable(TRUE);
}

DWORD WCategory::GetStyles()
{
    return 0;
}

const char* WCategory::OnCommandCreate()
{
    return "";
}

BOOL WCategory::OnCommandRename(const char*, const char*)
{
    return FALSE;
}

BOOL WCategory::OnCommandDelete(const char*)
{
    return FALSE;
}

void WCategory::OnCommandProperties(const char*) {}

BOOL WCategory::GetButtonBitmap(const char*, int& nImage1, int& nImage2, HBITMAP& hSmallBitmap, HBITMAP& hLargeBitmap)
{
    if (GetStyles() & kCategoryHasImages)
    {
        nImage1 = nImage2 = -1;
        hSmallBitmap = hLargeBitmap = nullptr;
    }
    return FALSE;
}

BOOL WCategory::RegisterDataView(WLinkCtrlDataView& view)
{
    if (!m_pDataSrc)
        m_pDataSrc = std::make_unique<WCategoryDataSrc>();
    view.SetDataSource(m_pDataSrc.get());
    return TRUE;
}

void WCategory::UpdateBitmapsOnUI()
{
    if (m_pDataSrc)
        m_pDataSrc->UpdateBitmap();
}

void WCategory::RemoveCommandFromUI(const char* lpszCommand, BOOL bAsk)
{
    WCustomizeMgr* pCustomizeMgr = TVKUIGetCustomizeMgr();
    const WIDManager* pIDManager = TVKUIGetIDManager();
    if (!pCustomizeMgr || !pIDManager)
        return;

    DYNAMIC_COMMAND_INFO info{.strCommand = lpszCommand, .strCategory = GetName()};
    if (bAsk && !UserAgreesToRemove(info.strCategory, info.strCommand))
        return;
    info.nID = pIDManager->GetAllocatedID(info.strCategory, info.strCommand);
    pCustomizeMgr->RemoveDynamicCommandFromUI(info);
}
