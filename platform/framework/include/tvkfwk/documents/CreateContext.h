#pragma once

class CDocTemplate;
class CDocument;
struct CRuntimeClass;

/// Tells a new frame which view to make, and the view which document it shows.
struct CCreateContext
{
    CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
};
