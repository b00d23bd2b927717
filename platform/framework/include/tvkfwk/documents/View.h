#pragma once

#include <tvkfwk/windows/Wnd.h>

class CDC;
class CDocument;

/// The window in the middle of a frame, which shows a document. It deletes itself with its window.
class TVKFWK_API CView : public CWnd
{
    DECLARE_DYNAMIC(CView)

public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    /// Called once the view has its document and is about to be shown; by default `OnUpdate`.
    virtual void OnInitialUpdate();
    /// The document has changed; by default the view repaints.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    /// By default a view takes the focus when it is activated in the active frame.
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

    /// Offers a command to the view, then to its document.
    BOOL OnCmdMsg(MappedMessage& message) override;

protected:
    CView() = default;

    virtual void OnDraw(CDC* pDC) = 0;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCT pCreate);
    void OnDestroy();
    void OnPaint();
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

    CDocument* m_pDocument = nullptr;

private:
    // A document enters itself when it adds the view.
    friend class CDocument;
};
