#pragma once

#include <tvkctl/plugins/WndPlugIn.h>
#include <tvkfwk/windows/Wnd.h>

#include <memory>
#include <utility>

class WPLGINData;

/// The part of a window that holds plug-ins and runs them around its window procedure. Window classes get it by
/// deriving from WPlugInWindow.
class TVKCTL_API WWndPlugInClient
{
public:
    WWndPlugInClient(const WWndPlugInClient&) = delete;
    WWndPlugInClient& operator=(const WWndPlugInClient&) = delete;

    /// Makes a plug-in and adds it behind the others. The client owns it.
    template <class TPlugIn, class... TArgs>
    TPlugIn& AddPlugIn(TArgs&&... args)
    {
        return static_cast<TPlugIn&>(AddPlugIn(std::make_unique<TPlugIn>(std::forward<TArgs>(args)...)));
    }
    WWndPlugIn& AddPlugIn(std::unique_ptr<WWndPlugIn> pPlugIn);

    /// The first plug-in of that type or of one derived from it, or null.
    template <class TPlugIn>
    TPlugIn* FindPlugIn()
    {
        for (const std::unique_ptr<WWndPlugIn>& pPlugIn : GetPlugIns())
        {
            if (auto* pFound = dynamic_cast<TPlugIn*>(pPlugIn.get()))
                return pFound;
        }
        return nullptr;
    }

    /// The same for any window: null also when it is null or no plug-in client.
    template <class TPlugIn>
    static TPlugIn* FindPlugIn(CWnd* pWnd)
    {
        auto* pClient = dynamic_cast<WWndPlugInClient*>(pWnd);
        return pClient ? pClient->FindPlugIn<TPlugIn>() : nullptr;
    }

protected:
    explicit WWndPlugInClient(CWnd& wnd);
    virtual ~WWndPlugInClient();

    /// Where a class adds its plug-ins, after calling its base's. Runs once per object, at the first message or search.
    virtual void AddPlugIns() {}

    /// The window procedure that the plug-ins are wrapped around.
    virtual LRESULT _PLGINBaseClassWindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) = 0;

    /// Runs the plug-ins, the base procedure unless one of them handled the message, and the plug-ins again while the
    /// window exists. Any of them may delete the client.
    LRESULT PLGINWndProcHelper(UINT nMessage, WPARAM wParam, LPARAM lParam);

private:
    std::span<const std::unique_ptr<WWndPlugIn>> GetPlugIns();
    void AddPlugInsOnce();

    std::shared_ptr<WPLGINData> m_pPlugInData;
};

/// Makes a window class a plug-in client. It takes the constructor arguments of `TWindow`; message maps and run-time
/// classes go on naming `TWindow` as their base.
///
///     class WToolPage : public WPlugInWindow<CPropertyPage>
///     {
///         WToolPage() : WPlugInWindow(IDD_TOOL_PAGE) {}
///         void AddPlugIns() override { AddPlugIn<WPlugInHelp>(IDD_TOOL_PAGE); }
///     };
template <class TWindow>
class WPlugInWindow : public TWindow, public WWndPlugInClient
{
public:
    template <class... TArgs>
    explicit WPlugInWindow(TArgs&&... args)
        : TWindow(std::forward<TArgs>(args)...), WWndPlugInClient(static_cast<CWnd&>(*this))
    {
    }

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        return PLGINWndProcHelper(nMessage, wParam, lParam);
    }

protected:
    LRESULT _PLGINBaseClassWindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        return TWindow::WindowProc(nMessage, wParam, lParam);
    }
};
