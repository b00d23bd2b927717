#pragma once

// Document templates whose menus are the ones that the user customises. The customise manager must exist first.

#include <tvkui/Export.h>

#include <tvkfwk/documents/DocTemplate.h>

class TVKUI_API WTavikMultiDocTemplate : public CMultiDocTemplate
{
    DECLARE_DYNAMIC(WTavikMultiDocTemplate)

public:
    WTavikMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass);
    ~WTavikMultiDocTemplate() override;

    /// Borrows the four menus from the customise manager.
    void LoadTemplate() override;
};

class TVKUI_API WTavikSingleDocTemplate : public CSingleDocTemplate
{
    DECLARE_DYNAMIC(WTavikSingleDocTemplate)

public:
    WTavikSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                            CRuntimeClass* pViewClass);
    ~WTavikSingleDocTemplate() override;

    /// Lends the frame's menus to the customise manager and, when menus are registered, loads the user's into them.
    CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) override;
};
