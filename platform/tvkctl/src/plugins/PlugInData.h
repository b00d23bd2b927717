#pragma once

#include <tvkctl/plugins/WndPlugIn.h>

#include <memory>
#include <vector>

/// A client's plug-ins. Messages in progress share it, so it outlives a client that a handler deletes.
class WPLGINData
{
public:
    explicit WPLGINData(CWnd& wnd) : m_pWnd(&wnd) {}

    WWndPlugIn& Add(std::unique_ptr<WWndPlugIn> pPlugIn);
    std::span<const std::unique_ptr<WWndPlugIn>> PlugIns() const { return m_plugIns; }

    /// Whether the client object exists and has a window.
    bool HasWindow() const;

    /// Offers a message to the plug-ins in their order; true when one of them handled it.
    bool RunStage(WPlugInStage stage, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResult);

    void Plug();
    void Unplug();
    void OnClientDeleted();

    bool m_bPlugInsAdded = false;

private:
    CWnd* m_pWnd;
    std::vector<std::unique_ptr<WWndPlugIn>> m_plugIns;
};
