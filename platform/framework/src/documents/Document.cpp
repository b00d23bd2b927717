/*
 * Keeps the views of one document in step and ends its life with them. Closing can start from
 * either side: OnCloseDocument destroys the frames, or the last view leaves through RemoveView,
 * which then calls OnCloseDocument. Both paths end in deleting the object, so a document must live
 * on the heap.
 */
#include <tvkfwk/documents/Document.h>

#include <tvkfwk/documents/DocTemplate.h>
#include <tvkfwk/documents/View.h>
#include <tvkfwk/frames/FrameWnd.h>
#include <tvkfwk/module/StandardIds.h>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    ON_COMMAND(ID_FILE_CLOSE, &CDocument::OnFileClose)
END_MESSAGE_MAP()

CDocument::~CDocument()
{
    // A view that outlives the document must not call RemoveView on it.
    for (CView* pView : m_views)
        pView->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR pszTitle)
{
    m_strTitle = pszTitle;
    for (const CView* pView : m_views)
        pView->GetParentFrame()->OnUpdateFrameTitle(TRUE);
}

void CDocument::AddView(CView* pView)
{
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    std::erase(m_views, pView);
    pView->m_pDocument = nullptr;
    if (m_views.empty() && !m_bClosing)
        OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    for (CView* pView : m_views)
    {
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
    }
}

BOOL CDocument::OnNewDocument()
{
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Set first, because destroying the frames brings the views back to RemoveView, which would
    // otherwise start a second close and delete the document twice.
    m_bClosing = true;
    while (!m_views.empty())
        m_views.back()->GetParentFrame()->DestroyWindow();
    delete this;
}

void CDocument::OnFileClose()
{
    OnCloseDocument();
}

BOOL CDocument::OnCmdMsg(MappedMessage& message)
{
    return CCmdTarget::OnCmdMsg(message) || (m_pDocTemplate && m_pDocTemplate->OnCmdMsg(message));
}
