#pragma once

#include <memory>
#include <tvkfwk/application/WinApp.h>
#include <tvkui/core/CustomizeMgr.h>

/// Starts the library, opens the main frame with a first page, and takes everything down again in order.
///
///     showcase [--config FOLDER]
class ShowcaseApp : public CWinApp
{
public:
    ShowcaseApp() : CWinApp("Showcase") {}

    BOOL InitInstance() override;
    int ExitInstance() override;

private:
    void StartLibrary();
    BOOL OpenMainFrame();
    void OpenWelcomePage();

    void OnAppAbout();
    DECLARE_MESSAGE_MAP()

    std::unique_ptr<WCustomizeMgr> m_pCustomizeMgr;
    CDocTemplate* m_pPageTemplate = nullptr;
};
