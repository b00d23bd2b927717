/*
 * Connects document templates to the shared UI data and to the customise manager's menus. Both
 * templates register themselves when constructed and withdraw when destroyed. Menus travel in
 * opposite directions: the multi-document template borrows its handles from the manager in
 * LoadTemplate(), while the single-document template creates its frame first and then hands the
 * frame's and its own menus to the manager.
 */
#include <tvkui/frames/DocTemplates.h>

#include <tvkui/core/CustomizeMgr.h>
#include <tvkui/core/MenuFile.h>
#include <tvkui/core/UiData.h>
#include <tvkui/frames/ResourceIds.h>

#include <tvkfwk/frames/FrameWnd.h>

IMPLEMENT_DYNAMIC(WTavikMultiDocTemplate, CMultiDocTemplate)

WTavikMultiDocTemplate::WTavikMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                               CRuntimeClass* pViewClass)
    : CMultiDocTemplate(IDR_TAVIK_NO_DOCUMENT_TYPE, pDocClass, pFrameClass, pViewClass)
{
    // The base constructor has seen only the placeholder ID; the real one must be in place before
    // LoadTemplate() reads it.
    m_nIDResource = nIDResource;
    GetTvkUiData()->SetDocTemplate(this);
}

WTavikMultiDocTemplate::~WTavikMultiDocTemplate()
{
    GetTvkUiData()->Forget(static_cast<CDocTemplate*>(this));

    // The menus are the customise manager's.
    m_hMenuShared = m_hMenuEmbedding = m_hMenuInPlaceServer = m_hMenuInPlace = nullptr;
}

void WTavikMultiDocTemplate::LoadTemplate()
{
    // Fetches a menu and its accelerators together. An ID of 0 or a menu that is already there is
    // skipped, so a repeated LoadTemplate() does not fetch a loaded menu again.
    const auto borrow = [](UINT nID, HMENU (WCustomizeMgr::*load)(UINT), HMENU& hMenu, HACCEL& hAccel) {
        if (!nID || hMenu)
            return;
        hMenu = (TVKUIGetCustomizeMgr()->*load)(nID);
        LoadKeys(nID, hAccel);
    };

    LoadDocStrings();
    borrow(m_nIDResource, &WCustomizeMgr::LoadMainMenu, m_hMenuShared, m_hAccelTable);
    borrow(m_nIDEmbeddingResource, &WCustomizeMgr::LoadEmbeddingMenu, m_hMenuEmbedding, m_hAccelEmbedding);
    borrow(m_nIDServerResource, &WCustomizeMgr::LoadIPServerMenu, m_hMenuInPlaceServer, m_hAccelInPlaceServer);
    borrow(m_nIDContainerResource, &WCustomizeMgr::LoadIPMenu, m_hMenuInPlace, m_hAccelInPlace);
}

IMPLEMENT_DYNAMIC(WTavikSingleDocTemplate, CSingleDocTemplate)

WTavikSingleDocTemplate::WTavikSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                                 CRuntimeClass* pViewClass)
    : CSingleDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
    GetTvkUiData()->SetDocTemplate(this);
}

WTavikSingleDocTemplate::~WTavikSingleDocTemplate()
{
    GetTvkUiData()->Forget(static_cast<CDocTemplate*>(this));
}

CFrameWnd* WTavikSingleDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    // Calls CDocTemplate's version directly. If no frame results, the manager keeps the menus it
    // had.
    CFrameWnd* const pFrame = CDocTemplate::CreateNewFrame(pDoc, pOther);
    if (!pFrame)
        return nullptr;

    WCustomizeMgr& manager = *TVKUIGetCustomizeMgr();
    manager.SetMainMenu(pFrame->m_hMenuDefault);
    manager.SetEmbeddingMenu(m_hMenuEmbedding);
    manager.SetIPServerMenu(m_hMenuInPlaceServer);
    manager.SetIPMenu(m_hMenuInPlace);
    // The file is read last, when the manager already holds all four menus.
    if (manager.GetMenusRegistered())
        LoadTavikMenusFromFile(0, TRUE);
    return pFrame;
}
