#include <tvkctl/plugins/WndPlugInClient.h>

#include "plugins/PlugInData.h"

WWndPlugInClient::WWndPlugInClient(CWnd& wnd) : m_pPlugInData(std::make_shared<WPLGINData>(wnd)) {}

WWndPlugInClient::~WWndPlugInClient()
{
    m_pPlugInData->OnClientDeleted();
}

WWndPlugIn& WWndPlugInClient::AddPlugIn(std::unique_ptr<WWndPlugIn> pPlugIn)
{
    return m_pPlugInData->Add(std::move(pPlugIn));
}

std::span<const std::unique_ptr<WWndPlugIn>> WWndPlugInClient::GetPlugIns()
{
    AddPlugInsOnce();
    return m_pPlugInData->PlugIns();
}

void WWndPlugInClient::AddPlugInsOnce()
{
    if (!std::exchange(m_pPlugInData->m_bPlugInsAdded, true))
        AddPlugIns();
}

LRESULT WWndPlugInClient::PLGINWndProcHelper(UINT nMessage, WPARAM wParam, LPARAM lParam)
{
    AddPlugInsOnce();
    const std::shared_ptr<WPLGINData> pData = m_pPlugInData;
    pData->Plug();

    LRESULT lResult = 0;
    const bool bHandled = pData->RunStage(WPlugInStage::Before, nMessage, wParam, lParam, lResult);
    if (nMessage == WM_NCDESTROY)
        pData->Unplug();
    if (!bHandled && pData->HasWindow())
        lResult = _PLGINBaseClassWindowProc(nMessage, wParam, lParam);
    pData->RunStage(WPlugInStage::After, nMessage, wParam, lParam, lResult);
    return lResult;
}
