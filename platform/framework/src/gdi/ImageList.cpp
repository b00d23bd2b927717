#include <tvkfwk/gdi/ImageList.h>

#include "objects/WrapperMap.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace
{
WrapperMap<CImageList, &CImageList::m_hImageList> g_imageLists;
} // namespace

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST hImageList)
{
    return g_imageLists.FromHandle(hImageList);
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList != m_hImageList)
        DeleteImageList();
    return g_imageLists.Attach(*this, hImageList);
}

HIMAGELIST CImageList::Detach()
{
    return g_imageLists.Detach(*this);
}

BOOL CImageList::DeleteImageList()
{
    return m_hImageList && ::ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(::ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF mask)
{
    CBitmap strip;
    return strip.LoadBitmap(nBitmapID) && Create(cx, strip.GetSize().cy, ILC_COLOR24 | ILC_MASK, 0, nGrow) &&
           Add(&strip, mask) >= 0;
}

CSize CImageList::GetImageSize() const
{
    int cx = 0;
    int cy = 0;
    ::ImageList_GetIconSize(m_hImageList, &cx, &cy);
    return {cx, cy};
}
