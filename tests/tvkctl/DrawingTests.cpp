/*
 * Draws button images, frames, arrows and shortened text off screen and checks the pixels or sizes
 * that come out. The image tests share a strip that the fixture loads afresh for each test: FaceOf
 * paints one cell of it through Drawn, and the picture is judged by its ink bounds, by single
 * pixels or by how often a colour occurs. Ink is whatever differs from the current button face
 * colour, and frame colours are looked up with GetSysColor, so the expectations hold under any
 * colour scheme that keeps these colours apart. The text tests measure with a font instead of
 * looking at pixels.
 */
#include "ServiceTestIds.h"

#include <rig/UiTest.h>
#include <tvkctl/tvkctl.h>
#include <tvkfwk/gdi/SelectedObject.h>

namespace
{
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr CRect Face(0, 0, 16, 16);
constexpr CRect OutlineCell(0, 0, 4, 4);
constexpr CRect RedCell(4, 0, 8, 4);

// The CDC from FromHandle is a temporary wrapper that doesn't own the handle, so draw must not
// keep a pointer to it after it returns.
Picture Drawn(const std::function<void(CDC&)>& draw, CSize size = Face.Size())
{
    return Picture::OfDrawing(size, [&](HDC hDC) { draw(*CDC::FromHandle(hDC)); });
}

// A pixel painted in the face colour doesn't count, so a frame drawn in that colour leaves the
// bounds as if there were no frame.
CRect InkBounds(const Picture& picture)
{
    return picture.BoundsOfAllBut(GetSysColor(COLOR_BTNFACE));
}

/// Gives a system colour another value for as long as it lives.
class ChangedSysColor
{
public:
    // The old colour is read in the initialiser list, before the body overwrites it; the other way
    // round the destructor would restore the new colour.
    ChangedSysColor(int nIndex, COLORREF color) : m_nIndex(nIndex), m_before(GetSysColor(nIndex)) { Set(color); }
    ~ChangedSysColor() { Set(m_before); }

private:
    // SetSysColors changes the colour for the whole desktop, which is why the destructor must run
    // even when an expectation fails. The library is told directly, because the tests here create
    // no window that could pass WM_SYSCOLORCHANGE on.
    void Set(COLORREF color) const
    {
        SetSysColors(1, &m_nIndex, &color);
        CTLCLASS_ColorChange();
    }

    int m_nIndex;
    COLORREF m_before;
};

class StateBitmap : public testing::Test
{
protected:
    // Fatal googletest assertions can't be used in a constructor, so after a failed load the test
    // body still runs and reports further failures.
    StateBitmap() { EXPECT_TRUE(strip.Initialize(IDB_SERVICE_STRIP)); }

    Picture FaceOf(const CRect& cell, UINT nState, UINT nScale = 1)
    {
        return Drawn([&](CDC& dc) { strip.Draw(dc, Face, cell, nState, nScale, nScale); });
    }

    WStateBitmap strip;
};
} // namespace

TEST_F(StateBitmap, PlacesTheImageByItsState)
{
    const struct
    {
        UINT nState;
        UINT nScale;
        // A 4 pixel image centred in 16 starts at (16 - 4) / 2 = 6; at scale 2 it is 8 wide and
        // starts at 4. Pressing moves it by one pixel, from 6 to 7. Disabling leaves the start at
        // 6 but adds a pixel on the right and at the bottom. With a frame the image starts at 2
        // instead of 0, even when the frame itself is invisible.
        CRect expected;
    } cases[] = {
        {0, 1, {0, 0, 4, 4}},
        {FACE_CENTER_HORZ, 1, {6, 0, 10, 4}},
        {FACE_CENTER_VERT, 1, {0, 6, 4, 10}},
        {FACE_CENTER, 2, {4, 4, 12, 12}},
        {FACE_CENTER | FACE_PRESSED, 1, {7, 7, 11, 11}},
        {FACE_CENTER | FACE_DISABLED, 1, {6, 6, 11, 11}},
        {FACE_FRAME | FACE_FLAT | FACE_COLD, 1, {2, 2, 6, 6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InkBounds(FaceOf(OutlineCell, c.nState, c.nScale)), c.expected) << std::hex << c.nState;
}

TEST_F(StateBitmap, DrawsNothingOutsideTheFaceOrThePicture)
{
    const CRect small(5, 5, 8, 8);
    // At scale 3 the image is 12 pixels wide and the face only 3, so the ink must end exactly at
    // the edges of the face.
    EXPECT_EQ(InkBounds(Drawn([&](CDC& dc) { strip.Draw(dc, small, OutlineCell, FACE_CENTER, 3, 3); })), small);
    // This cell lies wholly outside the strip, with negative columns and rows from 90 on.
    EXPECT_TRUE(InkBounds(FaceOf({-40, 90, -36, 94}, FACE_CENTER)).IsRectEmpty());

    // A bitmap whose resource can't be loaded reports failure, and drawing it afterwards leaves
    // the picture untouched.
    WStateBitmap missing;
    EXPECT_FALSE(missing.Initialize(999));
    EXPECT_TRUE(InkBounds(Drawn([&](CDC& dc) { missing.Draw(dc, Face, OutlineCell, 0); })).IsRectEmpty());
}

TEST_F(StateBitmap, FramesFollowTheState)
{
    // The two colours belong to opposite corner pixels, (0, 0) and (15, 15). Light above and dark
    // below looks raised, the reverse sunken. A flat face that is cold loses its frame unless it
    // is also checked.
    const struct
    {
        UINT nState;
        int nTopLeft;
        int nBottomRight;
    } cases[] = {
        {0, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW},
        {FACE_COLD, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW},
        {FACE_PRESSED, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT},
        {FACE_DIM, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
        {FACE_FLAT, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW},
        {FACE_FLAT | FACE_COLD, COLOR_BTNFACE, COLOR_BTNFACE},
        {FACE_FLAT | FACE_COLD | FACE_CHECKED, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT},
    };
    for (const auto& c : cases)
    {
        const Picture face = FaceOf(RedCell, FACE_FRAME | c.nState);
        EXPECT_EQ(face.At({0, 0}), GetSysColor(c.nTopLeft)) << std::hex << c.nState;
        EXPECT_EQ(face.At({15, 15}), GetSysColor(c.nBottomRight)) << std::hex << c.nState;
    }
}

TEST_F(StateBitmap, TheChequerShowsThroughAndADisabledImageLosesItsColours)
{
    const Picture checked = FaceOf(RedCell, FACE_FRAME | FACE_CENTER | FACE_CHECKED);
    EXPECT_EQ(checked.Count(Red), 4);
    // Neighbouring pixels of a chequer differ, while a plain fill would give the same colour
    // twice.
    EXPECT_NE(checked.At({9, 7}), checked.At({10, 7}));

    const Picture disabled = FaceOf(RedCell, FACE_DISABLED);
    // One pixel more than the four red ones counted above, so another colour of the image turns
    // into shadow too.
    EXPECT_EQ(disabled.Count(GetSysColor(COLOR_BTNSHADOW)), 5);
    EXPECT_EQ(disabled.At({2, 2}), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(StateBitmap, ImagesAndStockObjectsFollowTheSystemColours)
{
    constexpr COLORREF Green = RGB(0, 99, 0);
    WButtonsBitmap glyphs;
    EXPECT_EQ(FaceOf(OutlineCell, 0).At({0, 0}), GetSysColor(COLOR_BTNTEXT));

    // Both the strip and the glyphs exist before the colour changes, so this covers objects made
    // under the old scheme. The colour is restored when the test leaves its scope.
    const ChangedSysColor text(COLOR_BTNTEXT, Green);
    // Twelve is the number of pixels along the edge of a 4 by 4 cell: 16 less the inner 4.
    EXPECT_EQ(FaceOf(OutlineCell, 0).Count(Green), 12);
    EXPECT_EQ(Drawn([&](CDC& dc) { glyphs.Draw(dc, Face, GLYPH_UP, 0); }).Count(Green), 12);
    LOGPEN pen;
    GetObject(TavikGetStockObject(STOCK_PEN_BTNTEXT), sizeof pen, &pen);
    EXPECT_EQ(pen.lopnColor, Green);
}

TEST_F(StateBitmap, AColourMapReplacesTheUsualOne)
{
    const COLORMAP map{Red, RGB(0, 0, 255)};
    strip.Initialize(IDB_SERVICE_STRIP, &map, 1);
    const Picture face = FaceOf(RedCell, 0);
    EXPECT_EQ(face.Count(map.to), 4);
    // With a map of its own the bitmap leaves this grey as it is in the resource, because the
    // usual replacements no longer apply.
    EXPECT_EQ(face.At({3, 3}), RGB(128, 128, 128));
    EXPECT_EQ(face.At({3, 0}), GetSysColor(COLOR_BTNFACE));
}

TEST_F(StateBitmap, DrawsFromABorrowedHandleAndFromSixteenColourPixels)
{
    const Picture fromResource = FaceOf(RedCell, 0);
    WStateBitmap borrower;
    borrower.Attach(strip.m_hObject);
    EXPECT_EQ(Drawn([&](CDC& dc) { borrower.Draw(dc, Face, RedCell, 0); }), fromResource);
    // The strip still owns the handle. Without Detach the borrower's destructor would delete it as
    // well.
    borrower.Detach();

    const struct
    {
        // The negative height makes the rows run from the top down. The colour table has to follow
        // the header directly, because the struct is passed as a BITMAPINFO.
        BITMAPINFOHEADER header = {sizeof header, 2, -2, 1, 4, BI_RGB};
        RGBQUAD colors[16] = {{0, 0, 0}, {0, 0, 255}};
    } format;
    // Two pixels of four bits fill one byte, and rows are padded to four. The high half is the
    // left pixel, so 0x10 is colour 1, then colour 0. RGBQUAD starts with blue, which makes {0, 0,
    // 255} red: one red pixel and three black ones. The cell asked for is larger than this 2 by 2
    // image, and the rest of it adds no black.
    const BYTE rows[2][4] = {{0x10}, {0x00}};
    ASSERT_TRUE(strip.SetImage(reinterpret_cast<const BITMAPINFO&>(format), rows));
    const Picture fromPixels = FaceOf(OutlineCell, 0);
    EXPECT_EQ(fromPixels.At({0, 0}), Red);
    EXPECT_EQ(fromPixels.Count(RGB(0, 0, 0)), 3);
}

TEST_F(StateBitmap, LeaksNothing)
{
    EXPECT_TRUE(LeakCheck::Around([this] {
        strip.OnSysColorChange();
        FaceOf(RedCell, FACE_FRAME | FACE_CHECKED | FACE_DISABLED);
        TVKCTL_OnSettingChange(0, 0);
        CTLCLASS_ColorChange();
        Settle();
    }));
}

TEST(Arrows, PointWhereTheyAreToldFromTheMiddle)
{
    // A vertical arrow is 7 by 4 pixels, so it starts at (16 - 7) / 2 = 4 and (16 - 4) / 2 = 6. Up
    // and down have the same bounds, so an empty corner beside the tip tells them apart. Pressing
    // adds one to both coordinates, and the end bar takes one more column, 10, behind the tip.
    const struct
    {
        UINT nFlags;
        CRect bounds;
        CPoint emptyCorner;
    } cases[] = {
        {ARROW_DOWN, {4, 6, 11, 10}, {4, 9}},
        {ARROW_UP, {4, 6, 11, 10}, {4, 6}},
        {ARROW_RIGHT, {6, 4, 10, 11}, {9, 4}},
        {ARROW_LEFT | ARROW_PRESSED, {7, 5, 11, 12}, {7, 5}},
        {ARROW_RIGHT | ARROW_END_BAR, {6, 4, 11, 11}, {9, 4}},
    };
    for (const auto& c : cases)
    {
        const Picture arrow = Drawn([&](CDC& dc) { BMBDrawPlainArrow(dc, Face, c.nFlags); });
        EXPECT_EQ(InkBounds(arrow), c.bounds) << std::hex << c.nFlags;
        EXPECT_EQ(arrow.At(c.emptyCorner), GetSysColor(COLOR_BTNFACE)) << std::hex << c.nFlags;
    }
}

TEST(Text, IsShortenedToWhatFits)
{
    CClientDC dc(nullptr);
    const SelectedObject font(dc, GetStockObject(ANSI_FIXED_FONT));
    const int nCharWidth = dc.GetTextExtent("x").cx;
    // In a fixed font the width can be given in characters. Seven hold four letters and three
    // dots, four hold one letter and the dots; at three there is no room for a letter before the
    // dots, so the text is simply cut.
    const std::pair<int, const char*> cases[] = {{8, "abcdefgh"}, {7, "abcd..."}, {4, "a..."}, {3, "abc"}, {0, ""}};
    for (const auto& [nChars, pszExpected] : cases)
    {
        CString strAcross = "abcdefgh";
        CString strDown = strAcross;
        // The result says whether the text had to be shortened, so it is false only for the full
        // eight characters.
        EXPECT_EQ(FitTextToRect(dc, strAcross, {0, 0, nChars * nCharWidth, 1}, FALSE), nChars < 8);
        FitTextToRect(dc, strDown, {0, 0, 1, nChars * nCharWidth}, TRUE);
        EXPECT_EQ(strAcross, pszExpected);
        EXPECT_EQ(strDown, pszExpected);
    }
}

TEST(Text, ATipGrowsDownwardsAtItsWidth)
{
    const HFONT hFont = GetStockFont(STOCK_FONT_TIP);
    // A width of 0 sets no limit, so this is the size of the unwrapped text. A limit wider than
    // the text gives the same size again, while a line feed adds a line whatever the limit is.
    const CSize oneLine = GetTipRequiredSize("several short words", hFont, 0);
    const CSize wrapped = GetTipRequiredSize("several short words", hFont, oneLine.cx / 2);
    EXPECT_LT(wrapped.cx, oneLine.cx);
    EXPECT_GT(wrapped.cy, oneLine.cy);
    EXPECT_EQ(GetTipRequiredSize("several short words", hFont, 900), oneLine);
    EXPECT_GT(GetTipRequiredSize("two\nlines", hFont, 900).cy, oneLine.cy);
}
