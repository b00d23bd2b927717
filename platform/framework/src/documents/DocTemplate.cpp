/*
 * Turns a resource id and three runtime classes into a working document, frame and view, and keeps
 * a list of the documents made that way. OpenDocumentFile calls CreateDocumentInFrame, which links
 * the document to the template before CreateNewFrame builds the window; then OnNewDocument may
 * refuse, the title is set and the first update runs. The single variant reuses its first
 * document, while the multiple one creates another on each call. Menus and accelerators are loaded
 * once and freed in the destructors. The application object loads a template as it is added and
 * uses the first one for a new file.
 */
#include <tvkfwk/documents/DocTemplate.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/documents/Document.h>
#include <tvkfwk/documents/View.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/module/Resources.h>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass)
{
}

// Documents are not deleted here. Clearing their back pointers keeps ~CDocument from calling
// RemoveDocument on a template that is gone.
CDocTemplate::~CDocTemplate()
{
    for (CDocument* pDoc : m_documents)
        pDoc->m_pDocTemplate = nullptr;
    DestroyMenuAndKeys(m_hMenuEmbedding, m_hAccelEmbedding);
    DestroyMenuAndKeys(m_hMenuInPlaceServer, m_hAccelInPlaceServer);
    DestroyMenuAndKeys(m_hMenuInPlace, m_hAccelInPlace);
}

void CDocTemplate::SetContainerInfo(UINT nIDOleInPlaceContainer)
{
    m_nIDContainerResource = nIDOleInPlaceContainer;
}

// Stores ids for the next LoadTemplate, so it belongs before AddDocTemplate. A new id has no
// effect once the matching menu is loaded.
void CDocTemplate::SetServerInfo(UINT nIDOleEmbedding, UINT nIDOleInPlaceServer)
{
    m_nIDEmbeddingResource = nIDOleEmbedding;
    m_nIDServerResource = nIDOleInPlaceServer;
}

void CDocTemplate::LoadTemplate()
{
    LoadDocStrings();
    LoadMenuAndKeys(m_nIDEmbeddingResource, m_hMenuEmbedding, m_hAccelEmbedding);
    LoadMenuAndKeys(m_nIDServerResource, m_hMenuInPlaceServer, m_hAccelInPlaceServer);
    LoadMenuAndKeys(m_nIDContainerResource, m_hMenuInPlace, m_hAccelInPlace);
}

void CDocTemplate::LoadDocStrings()
{
    if (m_strDocStrings.IsEmpty())
        m_strDocStrings.LoadString(m_nIDResource);
}

void CDocTemplate::LoadMenuAndKeys(UINT nID, HMENU& hMenu, HACCEL& hAccel)
{
    // Zero means that no such resource was set. A menu handle already present marks the pair as
    // loaded, so repeated LoadTemplate calls neither leak nor replace it.
    if (!nID || hMenu)
        return;
    hMenu = ::LoadMenu(AfxFindResourceHandle(MAKEINTRESOURCE(nID), RT_MENU), MAKEINTRESOURCE(nID));
    LoadKeys(nID, hAccel);
}

void CDocTemplate::LoadKeys(UINT nID, HACCEL& hAccel)
{
    if (!hAccel)
        hAccel = ::LoadAccelerators(AfxFindResourceHandle(MAKEINTRESOURCE(nID), RT_MENU), MAKEINTRESOURCE(nID));
}

void CDocTemplate::DestroyMenuAndKeys(HMENU hMenu, HACCEL hAccel)
{
    // The system destroys a menu along with the window it is attached to, so the handle may be
    // dead by now.
    if (::IsMenu(hMenu))
        ::DestroyMenu(hMenu);
    if (hAccel)
        ::DestroyAcceleratorTable(hAccel);
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    return AfxExtractSubString(rString, m_strDocStrings, index);
}

CString CDocTemplate::GetNewDocumentName() const
{
    CString name;
    return GetDocString(name, docName) && !name.IsEmpty() ? name : "Untitled";
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    std::erase(m_documents, pDoc);
    pDoc->m_pDocTemplate = nullptr;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*)
{
    // The context travels through window creation to CView::OnCreate, which attaches the new view
    // to pDoc. It lives on this stack frame, so nothing may keep it after LoadFrame returns.
    CCreateContext context{m_pViewClass, pDoc, this};
    auto* const pFrame = static_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    const bool bCreated =
        pFrame && pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context);
    return bCreated ? pFrame : nullptr;
}

// After a null return pDoc may point to a deleted document, so callers test the frame first.
CFrameWnd* CDocTemplate::CreateDocumentInFrame(CDocument*& pDoc)
{
    pDoc = static_cast<CDocument*>(m_pDocClass->CreateObject());
    if (!pDoc)
        return nullptr;
    m_documents.push_back(pDoc);
    pDoc->m_pDocTemplate = this;

    // A frame that fails after making its view has taken the document with it.
    const LifeWatch document(*pDoc);
    CFrameWnd* const pFrame = CreateNewFrame(pDoc, nullptr);
    if (!pFrame && document.IsAlive())
        pDoc->OnCloseDocument();
    return pFrame;
}

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR pszPathName, BOOL bMakeVisible)
{
    // A listed document must have at least one view, since its frame is found through the first.
    CDocument* pDoc = GetDocuments().empty() ? nullptr : GetDocuments().front();
    CFrameWnd* const pFrame = pDoc ? pDoc->GetViews().front()->GetParentFrame() : CreateDocumentInFrame(pDoc);
    if (!pFrame)
        return nullptr;
    if (!AfxGetThread()->m_pMainWnd)
        AfxGetThread()->m_pMainWnd = pFrame;

    if (!pDoc->OnNewDocument())
        return nullptr;
    pDoc->SetTitle(pszPathName ? CString(pszPathName) : GetNewDocumentName());
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
    return pDoc;
}

IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                     CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
    // AddDocTemplate loads again later, which then adds the menus whose ids were set after
    // construction.
    CMultiDocTemplate::LoadTemplate();
}

CMultiDocTemplate::~CMultiDocTemplate()
{
    DestroyMenuAndKeys(m_hMenuShared, m_hAccelTable);
}

void CMultiDocTemplate::LoadTemplate()
{
    CDocTemplate::LoadTemplate();
    LoadMenuAndKeys(m_nIDResource, m_hMenuShared, m_hAccelTable);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(LPCSTR pszPathName, BOOL bMakeVisible)
{
    CDocument* pDoc = nullptr;
    CFrameWnd* const pFrame = CreateDocumentInFrame(pDoc);
    if (!pFrame)
        return nullptr;
    if (!pDoc->OnNewDocument())
    {
        pDoc->OnCloseDocument();
        return nullptr;
    }
    // The counter moves only for untitled documents that were accepted: with the base name
    // Untitled they become Untitled1, Untitled2 and so on.
    pDoc->SetTitle(pszPathName ? CString(pszPathName)
                               : GetNewDocumentName() + std::to_string(++m_nUntitledCount).c_str());
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
    return pDoc;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    m_templates.emplace_back(pTemplate);
    pTemplate->LoadTemplate();
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}
