#pragma once

#include <tvkfwk/commands/CmdTarget.h>
#include <tvkfwk/strings/String.h>

#include <vector>

class CDocTemplate;
class CView;

/// The data behind one or more views. It deletes itself when its last view goes.
class TVKFWK_API CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)

public:
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    /// The frames of the document's views take the title over.
    virtual void SetTitle(LPCSTR pszTitle);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    const std::vector<CView*>& GetViews() const { return m_views; }
    /// Tells every view but `pSender` that the document has changed.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    /// Makes the document a new, empty one. FALSE refuses.
    virtual BOOL OnNewDocument();
    /// Destroys the frames of all views, and with them the document.
    virtual void OnCloseDocument();

    /// Offers a command to the document, then to its template.
    BOOL OnCmdMsg(MappedMessage& message) override;

protected:
    CDocument() = default;

    void OnFileClose();
    DECLARE_MESSAGE_MAP()

private:
    // A template enters itself when it adopts the document.
    friend class CDocTemplate;

    CString m_strTitle;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
    bool m_bClosing = false;
};
