/*
 * Shows a document in a window and links the two for as long as the view lives. OnCreate attaches
 * the view to the document named in the creation context; once the window is gone, PostNcDestroy
 * deletes the view, whose destructor detaches it and may thereby close the document. Painting goes
 * through OnDraw, and the default update just invalidates the window. Commands the view leaves
 * unhandled go to the document, then to its template.
 */
#include <tvkfwk/documents/View.h>

#include <tvkfwk/documents/Document.h>
#include <tvkfwk/frames/FrameWnd.h>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                           ::GetSysColorBrush(COLOR_WINDOW));
    if (cs.style & WS_BORDER)
    {
        cs.style &= ~WS_BORDER;
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
    }
    return CWnd::PreCreateWindow(cs);
}

int CView::OnCreate(LPCREATESTRUCT pCreate)
{
    if (CWnd::OnCreate(pCreate) == -1)
        return -1;
    const auto* pContext = static_cast<const CCreateContext*>(pCreate->lpCreateParams);
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* const pFrame = GetParentFrame();
    // The frame must drop its pointer now, since PostNcDestroy will delete this view.
    if (pFrame && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate();
}

void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    // SetFocus would also activate the top-level parent, so a view in an inactive window leaves
    // the focus alone.
    if (bActivate && ::GetActiveWindow() == ::GetAncestor(m_hWnd, GA_ROOT))
        SetFocus();
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int nAnswer = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    CFrameWnd* const pFrame = GetParentFrame();
    // A refused activation leaves the active view and the focus as they were.
    if (nAnswer == MA_NOACTIVATE || nAnswer == MA_NOACTIVATEANDEAT || !pFrame)
        return nAnswer;

    // A click also takes the keyboard back from a bar.
    if (pFrame->GetActiveView() != this)
        pFrame->SetActiveView(this);
    else if (::GetFocus() != m_hWnd && !::IsChild(m_hWnd, ::GetFocus()))
        OnActivateView(TRUE, this, this);
    return nAnswer;
}

BOOL CView::OnCmdMsg(MappedMessage& message)
{
    return CWnd::OnCmdMsg(message) || (m_pDocument && m_pDocument->OnCmdMsg(message));
}
