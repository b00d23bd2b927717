#pragma once

#include <tvkui/core/UserImage.h>
#include <tvkui/toolbar/ToolBarNonWindowItem.h>

#include <optional>

enum VTB_BTNBMP_SIZE
{
    VTB_BTNBMP_SMALL = 0,
    VTB_BTNBMP_LARGE = 1,
    VTB_BTNBMP_HUGE = 2,
};

/// The push button of a toolbar, and the base of every other kind of button. A click posts its command to the owner of
/// the bar.
///
/// It shows the face that its bar's style asks for (image, text, or image with text beside or below it) unless the user
/// has chosen text only or image only for it. It may carry a text and a 16-colour image of its own.
class TVKUI_API WTavikToolBarButton : public WTavikToolBarNonWindowItem
{
public:
    WTavikToolBarButton();

    static WTavikToolBarItem* ConstructItem();

    /// Posts the command.
    virtual void OnTBButtonClicked();
    /// The state and style words with which the image store is to draw the button.
    virtual void GetButtonAppearenceStyle(UINT& nState, UINT& nLook);
    /// An `ItemCheckState`.
    virtual int GetCheckState() { return m_nCheck; }
    virtual void SetPushState(BOOL bPressed);
    virtual BOOL IsFlyout() { return FALSE; }
    /// Whether a flyout is marked in the corner of the face, and not by an arrow beside it.
    virtual BOOL ShowCornerArrow() { return TRUE; }
    virtual void GetBitmapIndex(int& nIndex, int& nColumn);
    /// An image strip of the button's own, which stays its owner's, or null for the strips of the image store.
    virtual HBITMAP GetButtonBitmap(VTB_BTNBMP_SIZE /*size*/) { return nullptr; }
    /// Draws a face with nothing but the text, for subclasses that want no more than that.
    virtual void DrawTextButton(CDC* pDC, CRect* pRect, UINT nState);

    /// The button text of the command.
    virtual void GetButtonText(CString& strText);
    /// The text that the face shows: the button's own, else the command's, else "[]".
    const CString& GetButtonText();
    /// The text that the face is measured with.
    virtual const CString& GetLargestButtonText() { return GetButtonText(); }
    virtual BOOL IsButtonTextShown();
    /// Chooses the text-only face for this button, or gives that choice up.
    void SetItemTextMode(BOOL bTextOnly);

    /// The image the user has drawn for this button, or null.
    const UserImage* GetCustomImage() const { return m_CustomImage ? &*m_CustomImage : nullptr; }
    /// Copies the image; null goes back to the image of the command.
    void SetCustomImage(const UserImage* pImage);

    /// Measures the face for every side.
    void CalculateItemSizes();
    /// The size of an image-only button on this button's bar.
    void GetStandardButtonDimensions(int& cx, int& cy) const;
    void DrawButton(CDC* pDC, CRect& rect);
    /// The button's own strip for the size in `nLook`. `bFullSize` is FALSE when a small one stands in for a large one.
    HBITMAP GetButtonBitmapHelper(UINT nLook, BOOL& bFullSize);

    /// Shows the menu of faces and answers the command chosen, or 0. `nChecked` is the entry of the current face.
    static UINT TrackFaceMenu(CWnd& owner, CPoint ptScreen, UINT nChecked, BOOL bCanEditImage);

    void InitItem() override { Remeasure(); }
    void CreateTavikToolBarItem(WTavikToolBar* pBar, ItemCreationData& data) override;
    BOOL Archive(CArchive& ar, UINT nVersion) override;
    BOOL ItemRequiresSpacing() override { return FALSE; }
    BOOL CanHaveFocus() override { return TRUE; }

    void GetItemName(CString& strName) override { GetButtonText(strName); }
    BOOL IsItemNameShown() override;
    /// Gives the button a text of its own, which may be empty.
    void SetItemText(const char* pszText) override;
    /// A button is known by its face.
    void ShowCustomizeText() override {}

    void GetToolBarItemRect(CRect* pRect, DockPosition position = DOCKPOS_CURRENT) override;
    /// The arguments are ignored: the size follows from the bar's style.
    void SetItemSize(int cx, int cy) override;
    void Draw(CDC* pDC) override;
    void CheckItem(int nCheck) override;
    void EnableItem(BOOL bEnable) override;
    BOOL IsItemEnabled() override { return m_bEnabled && m_bShown; }

    BOOL OnTBContextMenu(CPoint ptScreen) override;
    BOOL OnTBLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnTBLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnTBMouseMove(UINT nFlags, CPoint point) override;
    void OnTBMouseEnter() override;
    void OnTBMouseLeave() override;
    void OnTBCancelMode() override;
    BOOL OnTBPianoDown(UINT nFlags, CPoint point) override;
    BOOL OnTBPianoUp(UINT nFlags, CPoint point) override;
    void Ok() override;
    void OnTBKillFocus(CWnd* pNewWnd) override;
    void OnTBKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnTBKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;

protected:
    enum class Face
    {
        Image,
        Text,
        ImageAndText,
    };

    /// What a face shows, as far as the kind of face has room for it. The custom image wins over the strip's.
    struct FaceContent
    {
        int nIndex = 0;
        int nColumn = 0;
        CString strText;
    };

    /// The face that follows from the user's choice and the bar's style.
    Face GetFace() const;
    /// The button's own image and text.
    FaceContent GetFaceContent();
    /// Draws the current kind of face into `rect`, for buttons that change the state or show another's content.
    void DrawFace(CDC& dc, const CRect& rect, UINT nState, UINT nLook, const FaceContent& content);

    BOOL IsPressed() const { return m_bPressed; }
    /// Lets the button come up, and clicks it if it was down.
    void ClickIfPressed();

    CString m_strText;
    BOOL m_bTextOnly = FALSE;   ///< The user has chosen the text-only face.
    BOOL m_bImageOnly = FALSE;  ///< The user has chosen the image-only face.
    BOOL m_bCustomText = FALSE; ///< `m_strText` is the button's own, not the command's.

private:
    void StoreButtonRecord(CArchive& ar) const;
    void LoadButtonRecord(CArchive& ar, UINT nVersion);
    void MeasureTextFace();
    CRect GetImageArea(const CRect& rect) const;
    void SetFaceChoice(BOOL bTextOnly, BOOL bImageOnly);
    /// Shows the appearance editor, and takes what the user chose in it.
    void EditAppearance();
    void OnFaceChanged();
    void Remeasure();
    BOOL BarShowsImageAndText() const;
    UINT GetBarStyle() const;
    UINT GetStateWord();
    UINT GetLookWord() const;
    void SetHot(BOOL bHot);
    void CancelPress();

    BOOL m_bPressed = FALSE;
    BOOL m_bSpaceDown = FALSE;
    ItemCheckState m_nCheck = ITEM_UNCHECKED;
    CSize m_sizeLeftText{0, 0}; ///< The rotated text on a bar at the left: its thickness by its length.
    CSize m_sizeRightText{0, 0};
    std::optional<UserImage> m_CustomImage;
};
