/*
 * Tests a bitmap manager by drawing single buttons off-screen and looking at the pixels. The
 * helpers paint a 40 by 38 button through the shared store, and Bounds finds the part that differs
 * from the button face colour. The store needs its sizes and strips before it draws, which the
 * fixture's constructor sees to.
 */
#include "images/CommonImages.h"
#include "rig/UiTest.h"

#include <tvkfwk/gdi/DC.h>
#include <tvkui/core/ResourceIds.h>
#include <tvkui/core/TBBitmapManager.h>

namespace
{
constexpr CSize BUTTON{40, 38};
constexpr UINT SAVE_ROW = kImageSave - FIRST_COMMON_IMAGE;

class ImageStore : public UiTest
{
protected:
    /// The application has no strips of its own unless a test gives it some.
    ImageStore()
    {
        store.SetButtonSizes(24, 24, 16, 16);
        store.Initialize(0, 0, 0, 0, 0);
    }

    static Picture Drawn(const std::function<void(CDC&, const CRect&)>& draw)
    {
        return Picture::OfDrawing(BUTTON, [&](HDC hDC) { draw(*CDC::FromHandle(hDC), CRect({0, 0}, BUTTON)); });
    }

    Picture Image(UINT nIndex, UINT nStyle = 0, BOOL bLarge = TRUE, UINT nState = 0, HBITMAP hCustom = nullptr)
    {
        return Drawn([&](CDC& dc, const CRect& rect) {
            store.DrawButton(dc, rect, nIndex, 0, nState | FACE_CENTER, nStyle, hCustom, bLarge);
        });
    }

    Picture UserImageOf(const UserImage& image)
    {
        return Drawn([&](CDC& dc, const CRect& rect) {
            store.DrawCustomizedButton(dc, rect, image.data(), USER_IMAGE_BYTES, FACE_FLAT | FACE_COLD, 0);
        });
    }

    static CRect Bounds(const Picture& picture) { return picture.BoundsOfAllBut(GetSysColor(COLOR_BTNFACE)); }

    WTBBitmapManager store;
};
} // namespace

TEST_F(ImageStore, TheIndexChoosesTheStripAndTheStyleTheSize)
{
    const Picture small = Image(kImageSave);
    // A plain row looks into the application's own strips, and there are none yet, so nothing is
    // drawn.
    EXPECT_TRUE(Bounds(Image(SAVE_ROW)).IsRectEmpty());
    EXPECT_TRUE(Bounds(Image(0xFFFFFFFF)).IsRectEmpty());
    EXPECT_FALSE(Image(kImageOpen) == small);

    EXPECT_GT(Bounds(Image(kImageSave, TBLOOK_LARGE)).Width(), 16);
    EXPECT_TRUE(Image(kImageSave, TBLOOK_LARGE, FALSE) == small);
    EXPECT_EQ(Bounds(Image(kImageSave, TBLOOK_HUGE)).Width(), 2 * Bounds(small).Width());

    // With the common strips registered as the application's own, the plain row now finds the
    // image that kImageSave draws.
    store.Initialize(IDB_COMMON_IMAGES_LARGE, IDB_COMMON_IMAGES_SMALL, 0, 0, 0);
    EXPECT_TRUE(Image(SAVE_ROW) == small);
}

TEST_F(ImageStore, AStripOfTheCallersIsOnlyBorrowedAndDrawingLeaksNothing)
{
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(IDB_COMMON_IMAGES_SMALL));
    EXPECT_TRUE(LeakCheck::Around([&] {
        EXPECT_FALSE(Bounds(Image(SAVE_ROW, 0, TRUE, 0, strip)).IsRectEmpty());
        Image(kImageSave, TBLOOK_LARGE, TRUE, FACE_FRAME | FACE_DISABLED | TBFACE_FLYOUT_MARK);
        UserImageOf({});
    }));
    // The handle must still be a bitmap, so drawing has not deleted it.
    EXPECT_EQ(GetObjectType(strip), DWORD{OBJ_BITMAP});
}

TEST_F(ImageStore, TheFlyoutMarkGoesByTheImageBesideATextAndElseByTheButton)
{
    const std::pair<UINT, int> rowsOfStyle[] = {{TBLOOK_TEXT_BELOW | TBLOOK_SMALL, 4},
                                                {TBLOOK_TEXT_BELOW | TBLOOK_LARGE, 7},
                                                {TBLOOK_TEXT_BESIDE, 9},
                                                {TBLOOK_SMALL, 9}};
    for (const auto& [nStyle, nRows] : rowsOfStyle)
    {
        // Image 0 has no strip behind it, so the mark is what Bounds sees.
        const Picture mark = Image(0, nStyle, TRUE, TBFACE_FLYOUT_MARK | FACE_FLAT);
        // The mark ends 3 pixels from the right and 2 from the bottom of the button. With 4 rows
        // it fills the box (33, 32, 37, 36) and has 4 * 5 / 2 = 10 pixels, a triangle.
        EXPECT_EQ(Bounds(mark), CRect(37 - nRows, 36 - nRows, 37, 36)) << nStyle;
        EXPECT_EQ(mark.Count(GetSysColor(COLOR_BTNTEXT)), nRows * (nRows + 1) / 2) << nStyle;
        EXPECT_EQ(mark.At({36, 36 - nRows}), GetSysColor(COLOR_BTNTEXT)) << nStyle;
    }

    constexpr UINT DISABLED = TBFACE_FLYOUT_MARK | FACE_DISABLED;
    EXPECT_EQ(Image(0, 0, TRUE, DISABLED).Count(GetSysColor(COLOR_BTNTEXT)), 0);
    EXPECT_GT(Image(0, 0, TRUE, DISABLED | TBFACE_MENU_BUTTON).Count(GetSysColor(COLOR_BTNTEXT)), 0);
}

TEST_F(ImageStore, AStackedButtonShowsAHalfOfTheImageInEachHalfAndDoublesWhatFitsTwice)
{
    constexpr UINT UP = FACE_CENTER | FACE_FLAT | FACE_COLD;
    const auto stacked = [&](BOOL bLarge, UINT nLowerState) {
        return Drawn([&](CDC& dc, const CRect& rect) {
            store.DrawStackedButton(dc, rect, kImageSave, 0, UP, nLowerState, bLarge);
        });
    };
    // Twice 16 is 32, which fits the 40 by 38 button, so the small image is doubled. Twice 24 is
    // 48, so the large one keeps its size.
    EXPECT_EQ(Bounds(stacked(FALSE, UP)).Width(), 2 * Bounds(Image(kImageSave)).Width());
    EXPECT_EQ(Bounds(stacked(TRUE, UP)).Width(), Bounds(Image(kImageSave, TBLOOK_LARGE)).Width());

    const Picture lowerPressed = stacked(FALSE, UP | FACE_PRESSED);
    // The halves of a button 38 pixels high meet at row 19. Row 5 is in the upper one, which stays
    // flat, and row 25 in the lower one, whose left edge shows the pressed border.
    EXPECT_EQ(lowerPressed.At({0, 5}), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(lowerPressed.At({0, 25}), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(ImageStore, AUserImageIsPackedTopDownAndFollowsTheButtonColours)
{
    UserImage image;
    image.fill(0xEE);
    WTBBitmapManager::SetPalette(0, 3, &image[0]);
    WTBBitmapManager::SetPalette(15, USER_COLOR_SHADOW, &image[15 * USER_IMAGE_ROW_BYTES]);
    // Two pixels share a byte, the left one in the high four bits. Pixel 0 turns the first 0xEE
    // into 0x3E, and pixel 15 of the last row turns the last byte into 0xEC.
    EXPECT_EQ(image.front(), 0x3E);
    EXPECT_EQ(image.back(), 0xEC);
    EXPECT_EQ(WTBBitmapManager::GetPalette(1, &image[0]), 0xE);
    // A 16 by 16 image centred in the button begins at (12, 11), so the first byte in memory is
    // the top left corner. The last pixel is at (27, 26).
    EXPECT_EQ(UserImageOf(image).At({12, 11}), RGB(255, 0, 0));

    const int nElement = COLOR_BTNSHADOW;
    // Both colours are read before the first pass, so the second pass puts the system's own shadow
    // back.
    for (const COLORREF shadow : {RGB(10, 90, 170), GetSysColor(nElement)})
    {
        SetSysColors(1, &nElement, &shadow);
        store.OnSysColorChange();
        EXPECT_EQ(UserImageOf(image).At({27, 26}), shadow);
    }
}

TEST_F(ImageStore, AStripImageBecomesAUserImageOfTheSameShape)
{
    UserImage image{};
    store.GetButtonDIBData(image.data(), USER_IMAGE_BYTES, kImageSave, 0);
    EXPECT_EQ(Bounds(UserImageOf(image)), Bounds(Image(kImageSave)));
    // The corner of the strip image is background, and it becomes the entry that stands for the
    // button face.
    EXPECT_EQ(WTBBitmapManager::GetPalette(0, image.data()), USER_COLOR_FACE);

    const auto nearest = [&](COLORREF color) {
        return WTBBitmapManager::GetNearestColorIndex(color, store.GetColorTable());
    };
    EXPECT_EQ(nearest(GetSysColor(COLOR_BTNTEXT)), USER_COLOR_TEXT);
    EXPECT_EQ(nearest(RGB(230, 20, 10)), 3);
    EXPECT_EQ(nearest(RGB(0, 10, 110)), 10);
}
