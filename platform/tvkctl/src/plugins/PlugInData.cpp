#include "plugins/PlugInData.h"

#include <tvkfwk/windows/Wnd.h>

// The loops go by index because a plug-in's handler may add another plug-in.

WWndPlugIn& WPLGINData::Add(std::unique_ptr<WWndPlugIn> pPlugIn)
{
    pPlugIn->m_pClientWnd = m_pWnd;
    return *m_plugIns.emplace_back(std::move(pPlugIn));
}

bool WPLGINData::HasWindow() const
{
    return m_pWnd && m_pWnd->m_hWnd;
}

bool WPLGINData::RunStage(WPlugInStage stage, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult)
{
    const auto handle = stage == WPlugInStage::Before ? &WWndPlugIn::PLGINHandlePreTrapMessage
                                                      : &WWndPlugIn::PLGINHandlePostTrapMessage;
    for (size_t i = 0; i < m_plugIns.size() && HasWindow(); ++i)
    {
        WWndPlugIn& plugIn = *m_plugIns[i];
        if (plugIn.m_bPlugged && plugIn.PLGINCanHandleMessage(nMessage, stage) &&
            (plugIn.*handle)(nMessage, wParam, lParam, lResult))
            return true;
    }
    return false;
}

void WPLGINData::Plug()
{
    for (size_t i = 0; i < m_plugIns.size() && HasWindow(); ++i)
    {
        if (!std::exchange(m_plugIns[i]->m_bPlugged, true))
            m_plugIns[i]->PrePlug();
    }
}

void WPLGINData::Unplug()
{
    for (size_t i = m_plugIns.size(); i-- > 0;)
    {
        if (m_plugIns[i]->m_bPlugged)
            m_plugIns[i]->PreUnPlug();
    }
    // Only now, or a message sent by PreUnPlug would plug the others in again.
    for (const auto& pPlugIn : m_plugIns)
        pPlugIn->m_bPlugged = false;
}

void WPLGINData::OnClientDeleted()
{
    Unplug();
    m_pWnd = nullptr;
    for (const auto& pPlugIn : m_plugIns)
        pPlugIn->m_pClientWnd = nullptr;
}
