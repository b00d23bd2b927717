#pragma once

#include <tvkfwk/commands/CmdTarget.h>
#include <tvkfwk/strings/String.h>

#include <vector>

class CDocument;
class CFrameWnd;

/// Makes documents of one kind, each with its frame and view, and holds the menus and accelerators that go with them.
class TVKFWK_API CDocTemplate : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocTemplate)

public:
    /// The lines of the template's string resource.
    enum DocStringIndex
    {
        windowTitle, ///< The title of a single-document frame.
        docName,     ///< What new documents are called.
    };

    /// Destroys the menus and accelerator tables that it holds.
    ~CDocTemplate() override;

    /// Loads what is not loaded yet of the strings, menus and accelerators.
    virtual void LoadTemplate();
    /// Names the menu and accelerators that are used while an embedded item is active in place.
    void SetContainerInfo(UINT nIDOleInPlaceContainer);
    /// Names those that are used while the document is itself embedded: in a window of its own, and in place.
    void SetServerInfo(UINT nIDOleEmbedding, UINT nIDOleInPlaceServer = 0);
    /// FALSE when the string resource has no such line.
    BOOL GetDocString(CString& rString, DocStringIndex index) const;

    /// Makes a new document and its frame; null on failure. Documents are not kept in files: `pszPathName`, when given,
    /// is only the title.
    virtual CDocument* OpenDocumentFile(LPCSTR pszPathName, BOOL bMakeVisible = TRUE) = 0;
    /// A hidden frame with a view of `pDoc`; null on failure.
    virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    const std::vector<CDocument*>& GetDocuments() const { return m_documents; }
    void RemoveDocument(CDocument* pDoc);

    HMENU m_hMenuInPlace = nullptr;
    HACCEL m_hAccelInPlace = nullptr;
    HMENU m_hMenuEmbedding = nullptr;
    HACCEL m_hAccelEmbedding = nullptr;
    HMENU m_hMenuInPlaceServer = nullptr;
    HACCEL m_hAccelInPlaceServer = nullptr;

protected:
    CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass, CRuntimeClass* pViewClass);

    /// Makes a document, which the template lists until it is deleted, and answers its hidden frame; null on failure.
    CFrameWnd* CreateDocumentInFrame(CDocument*& pDoc);
    CString GetNewDocumentName() const;
    void LoadDocStrings();
    /// Loads the menu and the accelerators of an ID, unless the ID is 0 or the menu is there.
    static void LoadMenuAndKeys(UINT nID, HMENU& hMenu, HACCEL& hAccel);
    /// Loads the accelerators that lie beside the menu of an ID, unless they are there.
    static void LoadKeys(UINT nID, HACCEL& hAccel);
    static void DestroyMenuAndKeys(HMENU hMenu, HACCEL hAccel);

    UINT m_nIDResource;
    UINT m_nIDServerResource = 0;
    UINT m_nIDEmbeddingResource = 0;
    UINT m_nIDContainerResource = 0;

private:
    CRuntimeClass* m_pDocClass;
    CRuntimeClass* m_pFrameClass;
    CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
    std::vector<CDocument*> m_documents;
};

/// One document at a time, in the application's main frame.
class TVKFWK_API CSingleDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CSingleDocTemplate)

public:
    CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                       CRuntimeClass* pViewClass);

    /// The first call makes the frame, which becomes the main window; later calls use it and its document again.
    CDocument* OpenDocumentFile(LPCSTR pszPathName, BOOL bMakeVisible = TRUE) override;
};

/// Any number of documents, each in a window inside the multiple-document main frame.
class TVKFWK_API CMultiDocTemplate : public CDocTemplate
{
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    /// Loads the resources of `nIDResource` at once.
    CMultiDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                      CRuntimeClass* pViewClass);
    ~CMultiDocTemplate() override;

    void LoadTemplate() override;
    CDocument* OpenDocumentFile(LPCSTR pszPathName, BOOL bMakeVisible = TRUE) override;

    HMENU m_hMenuShared = nullptr; ///< The menu of all its document windows.
    HACCEL m_hAccelTable = nullptr;

private:
    int m_nUntitledCount = 0;
};
