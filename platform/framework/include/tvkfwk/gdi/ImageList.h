#pragma once

#include <tvkfwk/gdi/DC.h>

#include <commctrl.h>

/// Owns an image list. Creating or attaching another destroys the one it had.
class TVKFWK_API CImageList : public CObject
{
    DECLARE_DYNAMIC(CImageList)

    CImageList() = default;
    ~CImageList() override;

    /// The object that owns the list, else a wrapper that lasts until idle time; null for null.
    static CImageList* FromHandle(HIMAGELIST hImageList);

    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    BOOL DeleteImageList();

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);

    /// Cuts a bitmap from the resource chain into images `cx` wide, in which `mask` is transparent.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF mask);

    CSize GetImageSize() const;
    COLORREF SetBkColor(COLORREF color) { return ::ImageList_SetBkColor(m_hImageList, color); }

    /// These copy the image and return the index of the first new one, or -1.
    int Add(CBitmap* pImage, CBitmap* pMask) { return ::ImageList_Add(m_hImageList, *pImage, HandleOf(pMask)); }
    int Add(CBitmap* pImage, COLORREF mask) { return ::ImageList_AddMasked(m_hImageList, *pImage, mask); }
    int Add(HICON hIcon) { return ::ImageList_ReplaceIcon(m_hImageList, -1, hIcon); }
    BOOL Replace(int nImage, CBitmap* pImage, CBitmap* pMask)
    {
        return ::ImageList_Replace(m_hImageList, nImage, *pImage, HandleOf(pMask));
    }

    /// -1 removes all.
    BOOL Remove(int nImage) { return ::ImageList_Remove(m_hImageList, nImage); }

    /// A new icon, which the caller destroys.
    HICON ExtractIcon(int nImage) const { return ::ImageList_GetIcon(m_hImageList, nImage, ILD_NORMAL); }

    BOOL Draw(CDC* pDC, int nImage, POINT point, UINT nStyle) const
    {
        return ::ImageList_Draw(m_hImageList, nImage, *pDC, point.x, point.y, nStyle);
    }

    HIMAGELIST m_hImageList = nullptr;
};

inline HIMAGELIST HandleOf(const CImageList* pImages)
{
    return pImages ? pImages->m_hImageList : nullptr;
}
