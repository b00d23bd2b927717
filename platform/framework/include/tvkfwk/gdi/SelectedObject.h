#pragma once

#include <tvkfwk/gdi/GdiObject.h>

/// Keeps a pen, brush, font or bitmap selected until the end of the scope. Null selects nothing.
class [[nodiscard]] SelectedObject
{
public:
    SelectedObject(HDC hDC, HGDIOBJ hObject) : m_hDC(hDC), m_hPrevious(hObject ? ::SelectObject(hDC, hObject) : nullptr)
    {
    }
    SelectedObject(HDC hDC, const CGdiObject& object) : SelectedObject(hDC, object.m_hObject) {}

    template <class Handle>
    SelectedObject(HDC hDC, const TypedGdiObject<Handle>* pObject) : SelectedObject(hDC, HandleOf(pObject))
    {
    }

    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

    ~SelectedObject()
    {
        if (m_hPrevious)
            ::SelectObject(m_hDC, m_hPrevious);
    }

private:
    HDC m_hDC;
    HGDIOBJ m_hPrevious;
};

/// Puts back a context's colours, modes, origins, clipping and selections at the end of the scope.
class [[nodiscard]] SavedDC
{
public:
    explicit SavedDC(HDC hDC) : m_hDC(hDC), m_nSaved(::SaveDC(hDC)) {}
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;
    ~SavedDC() { ::RestoreDC(m_hDC, m_nSaved); }

private:
    HDC m_hDC;
    int m_nSaved;
};
