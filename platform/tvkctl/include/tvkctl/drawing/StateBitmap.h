#pragma once

#include <tvkctl/drawing/ButtonFrame.h>
#include <tvkfwk/gdi/GdiObject.h>

#include <commctrl.h>
#include <memory>
#include <vector>

struct StateImages;

/// A bitmap from which button faces are drawn in every state (the FACE_ bits). The button-face colour is transparent.
/// The images are worked out once and kept until the system colours change, so drawing creates no GDI object.
///
/// The picture comes from a resource (Initialize), from a bitmap handle (Attach, or any CBitmap::Create function;
/// Detach gives a borrowed one back) or from pixels in memory (SetImage).
class TVKCTL_API WStateBitmap : public CBitmap
{
    DECLARE_DYNAMIC(WStateBitmap)

public:
    WStateBitmap();
    ~WStateBitmap() override;

    /// Names the bitmap resource, which is loaded when first needed. The colour map is copied. Without one, black, dark
    /// grey (128), light grey (192) and white stand for button text, shadow, face and highlight; with one, its entries
    /// come first and light grey alone is still mapped. FALSE when there is no such resource.
    virtual BOOL Initialize(DWORD dwResourceId, const COLORMAP* pColorMap = nullptr, int nColors = 0);

    /// Loads the resource in the current colours, after which the object holds its handle.
    virtual BOOL LoadBitmap();

    /// Drops the images, and a bitmap that came from the resource, so that the next drawing uses the new colours.
    virtual void OnSysColorChange();

    /// Takes a copy of a device-independent picture as it is, without making a bitmap: for images that change.
    BOOL SetImage(const BITMAPINFO& info, const void* pBits);

    BOOL Attach(HGDIOBJ hBitmap);
    HBITMAP Detach();

    /// The size of the whole picture, which is loaded if need be; empty without one.
    CSize GetImageSize();

    /// Draws the part `source` of the picture, enlarged by whole factors, aligned in `destination` and cut to it. A
    /// sunken button's image moves one pixel right and down. What `source` has outside the picture is transparent.
    virtual void Draw(CDC& dc, const CRect& destination, const CRect& source, UINT nState, UINT nScaleX = 1,
                      UINT nScaleY = 1);

    /// Paints an empty button, unless `bMeasureOnly` is set, and shrinks `rect` to its interior.
    static void DrawButtonFrame(CDC& dc, CRect& rect, UINT nState, BOOL bMeasureOnly = FALSE);

private:
    const StateImages* CurrentImages();

    DWORD m_dwResourceId = 0;
    std::vector<COLORMAP> m_colorMap;
    std::unique_ptr<StateImages> m_pImages;
};

/// Where the glyphs lie in a WButtonsBitmap.
inline constexpr CRect GLYPH_CLOSE(110, 0, 119, 8);
inline constexpr CRect GLYPH_UP(122, 0, 128, 8);
inline constexpr CRect GLYPH_DOWN(130, 0, 136, 8);
inline constexpr CRect GLYPH_RIGHT(138, 0, 146, 8);
inline constexpr CRect GLYPH_LEFT(148, 0, 156, 8);

/// The control library's own strip of small glyphs, in the button text colour.
class TVKCTL_API WButtonsBitmap : public WStateBitmap
{
public:
    WButtonsBitmap();

    void Draw(CDC& dc, const CRect& destination, const CRect& source, UINT nState, UINT nScaleX = 1,
              UINT nScaleY = 1) override;

private:
    void PaintGlyphs();

    COLORREF m_crText = CLR_INVALID;
    COLORREF m_crFace = CLR_INVALID;
};
