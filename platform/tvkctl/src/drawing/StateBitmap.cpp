#include <tvkctl/drawing/StateBitmap.h>

#include "drawing/Canvas.h"
#include "drawing/StateImages.h"

#include <tvkctl/startup/Startup.h>

#include <algorithm>

namespace
{
std::optional<Picture> LoadPicture(DWORD dwResourceId)
{
    const char* pszName = MAKEINTRESOURCE(dwResourceId);
    CBitmap bitmap;
    bitmap.Attach(
        LoadImage(UTLFindResourceHandle(pszName, RT_BITMAP), pszName, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    return ReadPicture(bitmap);
}

/// Where the image goes in a face, from the face's top left corner.
CPoint ImageOffset(CSize face, CSize image, UINT nState)
{
    CPoint offset = nState & FACE_FRAME ? GetButtonInterior(CRect(CPoint(0, 0), face)).TopLeft() : CPoint(0, 0);
    if (nState & FACE_CENTER_HORZ)
        offset.x = (face.cx - image.cx) / 2;
    if (nState & FACE_CENTER_VERT)
        offset.y = (face.cy - image.cy) / 2;
    if (nState & (FACE_PRESSED | FACE_CHECKED))
        offset.Offset(1, 1);
    return offset;
}

void DrawImage(CDC& dc, const StateImages& images, const CRect& face, const CRect& source, UINT nState, CSize scale)
{
    const CSize imageSize(source.Width() * scale.cx, source.Height() * scale.cy);
    const CPoint corner = face.TopLeft() + CSize(ImageOffset(face.Size(), imageSize, nState));
    const CSize embossing(1, 1);
    const CRect shown = CRect(corner, imageSize + embossing) & face;
    Canvas* pCanvas = Canvas::Begin(shown.Size());
    if (!pCanvas)
        return;

    const CPoint at(corner.x - shown.left, corner.y - shown.top);
    if (nState & FACE_DISABLED)
        pCanvas->Lay(images.disabled, source, at + embossing, scale, PixelOf(GetSysColor(COLOR_BTNHIGHLIGHT)));
    pCanvas->Lay(nState & (FACE_DISABLED | FACE_INDETERMINATE) ? images.disabled : images.normal, source, at, scale);
    pCanvas->CopyTo(dc, shown.TopLeft());
}
} // namespace

IMPLEMENT_DYNAMIC(WStateBitmap, CGdiObject)

WStateBitmap::WStateBitmap() = default;
WStateBitmap::~WStateBitmap() = default;

BOOL WStateBitmap::Initialize(DWORD dwResourceId, const COLORMAP* pColorMap, int nColors)
{
    DeleteObject();
    m_pImages.reset();
    m_dwResourceId = dwResourceId;
    m_colorMap.assign(pColorMap, pColorMap ? pColorMap + std::max(nColors, 0) : nullptr);

    const char* pszName = MAKEINTRESOURCE(dwResourceId);
    return dwResourceId && FindResource(UTLFindResourceHandle(pszName, RT_BITMAP), pszName, RT_BITMAP);
}

BOOL WStateBitmap::LoadBitmap()
{
    std::optional<Picture> picture = m_dwResourceId ? LoadPicture(m_dwResourceId) : std::nullopt;
    if (!picture)
        return FALSE;
    MapColors(*picture, m_colorMap);
    if (!Attach(CreateScreenBitmap(*picture)))
        return FALSE;

    m_pImages = std::make_unique<StateImages>(std::move(*picture));
    m_pImages->hSource = m_hObject;
    m_pImages->bFromResource = true;
    return TRUE;
}

void WStateBitmap::OnSysColorChange()
{
    // Pixels from SetImage exist nowhere else.
    if (!m_pImages || !m_pImages->hSource)
        return;
    if (m_pImages->bFromResource && m_pImages->hSource == m_hObject)
        DeleteObject();
    m_pImages.reset();
}

BOOL WStateBitmap::SetImage(const BITMAPINFO& info, const void* pBits)
{
    std::optional<Picture> picture = Canvas::Decode(info, pBits);
    if (!picture)
        return FALSE;
    DeleteObject();
    m_pImages = std::make_unique<StateImages>(std::move(*picture));
    return TRUE;
}

BOOL WStateBitmap::Attach(HGDIOBJ hBitmap)
{
    m_pImages.reset();
    return CBitmap::Attach(hBitmap);
}

HBITMAP WStateBitmap::Detach()
{
    m_pImages.reset();
    return CBitmap::Detach();
}

const StateImages* WStateBitmap::CurrentImages()
{
    if (m_pImages && m_pImages->nColorGeneration != GetTvkCtlData()->GetColorGeneration())
        OnSysColorChange();
    if (m_pImages && m_pImages->hSource == m_hObject)
        return m_pImages.get();

    m_pImages.reset();
    if (!m_hObject)
    {
        LoadBitmap();
    }
    else if (std::optional<Picture> picture = ReadPicture(GetSafeHandle()))
    {
        m_pImages = std::make_unique<StateImages>(std::move(*picture));
        m_pImages->hSource = m_hObject;
    }
    return m_pImages.get();
}

CSize WStateBitmap::GetImageSize()
{
    const StateImages* pImages = CurrentImages();
    return pImages ? pImages->normal.size : CSize(0, 0);
}

void WStateBitmap::Draw(CDC& dc, const CRect& destination, const CRect& source, UINT nState, UINT nScaleX, UINT nScaleY)
{
    if (nState & FACE_FRAME)
        PaintButtonFrame(dc, destination, nState);
    if (const StateImages* pImages = CurrentImages())
        DrawImage(dc, *pImages, destination, source, nState, CSize(std::max(nScaleX, 1U), std::max(nScaleY, 1U)));
}

void WStateBitmap::DrawButtonFrame(CDC& dc, CRect& rect, UINT nState, BOOL bMeasureOnly)
{
    if (!bMeasureOnly)
        PaintButtonFrame(dc, rect, nState);
    rect = GetButtonInterior(rect);
}
