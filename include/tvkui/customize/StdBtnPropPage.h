#pragma once

#include <tvkui/core/UserImage.h>
#include <tvkui/Export.h>

#include <tvkctl/drawing/StateBitmap.h>
#include <tvkctl/grid/GridPickerCtrl.h>
#include <tvkctl/plugins/WndPlugInClient.h>
#include <tvkfwk/controls/Static.h>
#include <tvkfwk/dialogs/PropertyPage.h>
#include <tvkfwk/gdi/GdiObject.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class WStdBtnPropPage;

/// One undoable change of the button editor: a pixel, or a position of the picture in the work area.
struct TVKUI_API WBitmapTransaction
{
    static constexpr UINT VIEW_Y = 10000; ///< `nKind` of a vertical move
    static constexpr UINT VIEW_X = 10001; ///< `nKind` of a horizontal move

    UINT nKind = 0;           ///< An image pixel index, 0 to 255, or VIEW_Y or VIEW_X.
    WORD nOld = 0;            ///< Colour index or position before.
    WORD nNew = 0;            ///< And after.
    BOOL bGroupStart = FALSE; ///< The first change of one action of the user: a stroke, a scroll step, a thumb drag.
};

/// The editor's undo list. Undo and redo take whole groups.
class TVKUI_API WBitmapTransactionList
{
public:
    /// Forgets what was undone, and puts the change in effect.
    void Add(const WBitmapTransaction& transaction);
    /// The changes of the newest group in effect, newest first, which are then no longer in effect.
    std::vector<WBitmapTransaction> Undo();
    /// The changes of the oldest group undone, oldest first, which are in effect again.
    std::vector<WBitmapTransaction> Redo();
    void RemoveAll();

    int GetCount() const { return static_cast<int>(m_transactions.size()); }
    /// The number of changes in effect.
    int GetApplied() const { return m_nApplied; }
    BOOL CanUndo() const { return m_nApplied >= 1; }
    BOOL CanRedo() const { return m_nApplied < GetCount(); }

private:
    std::vector<WBitmapTransaction> m_transactions; ///< Oldest first.
    int m_nApplied = 0;
};

/// The colours of user images, with a palette made from them. It borrows the table.
class TVKUI_API WColorTable
{
public:
    WColorTable(const BITMAPINFO* pBitmapInfo, int nColors);

    /// The first entry of that colour, else 0.
    BYTE FindColorIndex(COLORREF color) const;
    COLORREF GetColor(int nIndex) const;
    /// The entry that a pixel of another picture becomes.
    BYTE GetNearestIndex(COLORREF color) const;
    CPalette& GetPalette() { return m_palette; }
    int GetCount() const { return m_nColors; }

private:
    const BITMAPINFO* m_pBitmapInfo;
    CPalette m_palette;
    int m_nColors;
};

/// A grid of the editor's colours: entries 0 to 11 in palette 0, 12 to 15 in palette 1.
class TVKUI_API WColorPaletteWnd : public WGridPickerCtrl
{
public:
    WColorPaletteWnd(WStdBtnPropPage& page, int nPalette) : m_page(page), m_nPalette(nPalette) {}

    /// The colour table entry of a cell.
    int EntryOf(int nCell) const { return m_nPalette == 0 ? nCell : nCell + 12; }
    void PaintCell(CDC* pDC, int nCell, CRect rect, DWORD dwState) override;

protected:
    void GPNSelEndOk(NMGRIDPICKER& event) override;
    void OnContextMenu(CWnd* pWnd, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    WStdBtnPropPage& m_page;
    int m_nPalette;
};

/// Lies over the page's pixel grid and takes the bitmap files dropped on it. It paints nothing and lets the mouse
/// through to the page, which draws the grid.
class TVKUI_API WBitmapEditorWnd : public CStatic
{
public:
    explicit WBitmapEditorWnd(WStdBtnPropPage& page) : m_page(page) {}

protected:
    void OnDropFiles(HDROP hDrop);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }

    DECLARE_MESSAGE_MAP()

private:
    WStdBtnPropPage& m_page;
};

/// The page on which the user changes how a toolbar button looks: its text, or its 16 x 16 image, painted pixel by
/// pixel in a work area of 48 x 48 in which the picture can be moved. The button shows it in a sheet of its own.
class TVKUI_API WStdBtnPropPage : public WPlugInWindow<CPropertyPage>
{
public:
    static constexpr int CANVAS_SIDE = 3 * USER_IMAGE_SIDE;
    static constexpr int CANVAS_ROW_BYTES = CANVAS_SIDE / 2;
    static constexpr int MAX_VIEW = CANVAS_SIDE - USER_IMAGE_SIDE;
    static constexpr UINT WM_APPLY_TRANSACTION = WM_USER + 100; ///< wParam the kind, lParam the value

    WStdBtnPropPage();
    ~WStdBtnPropPage() override;

    /// Before the sheet is shown: the colour table (its height is made negative, so that rows go down), the buffer
    /// that receives the result and holds the image to start from, and the button's standard face, for Reset. All
    /// three stay the caller's; `nSize` is the size of the buffers.
    void Initialise(BITMAPINFO* pBitmapInfo, BYTE* pResult, BYTE* pStandard, UINT nSize);

    void OnOK() override;

    /// Takes the picture of a bitmap file, asking first if it has to be cut or shrunk. FALSE, after a message, when
    /// the file cannot be read or is not a well-formed bitmap file.
    BOOL LoadBitmapFile(const char* lpszPath);
    /// Takes a picture of any size, asking as LoadBitmapFile does. FALSE when the user cancels.
    BOOL ImportBitmap(HBITMAP hBitmap);
    /// Chooses the colour of a table entry to paint with, as the palettes do.
    void SelectColor(int nEntry, int nPalette);

    /// The image as it stands, in the user-image format.
    std::span<const BYTE> GetImage() const { return m_Image; }
    /// Where the image lies in the work area.
    CPoint GetView() const { return {m_nViewX, m_nViewY}; }
    /// The cell of an image pixel on the page, in client coordinates.
    CRect GetPixelRect(int x, int y) const;
    BYTE GetCurrentIndex() const { return m_nCurrentIndex; }
    const WBitmapTransactionList& GetTransactions() const { return m_Transactions; }

    /// What the button reads after the sheet: the text, whether the face shows it, whether the image was changed and
    /// whether Reset was used.
    CString m_strText;
    CString m_strOriginalText; ///< What Reset gives back.
    BOOL m_bTextMode = TRUE;
    BOOL m_bImageAndText = FALSE; ///< The bar shows both, so there is no choice between them.
    DWORD m_dwPreviewStyle = 0;   ///< Added to the state of the preview faces.
    BOOL m_bModified = FALSE;
    BOOL m_bResetUsed = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void AddPlugIns() override;

    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnSysColorChange();
    void OnHScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CWnd* pScrollBar);
    LRESULT OnApplyTransaction(WPARAM wParam, LPARAM lParam);
    void OnUndo();
    void OnRedo();
    void OnCopy();
    void OnPaste();
    void OnClear();
    void OnReset();
    void OnTextMode();
    void OnImageMode();
    void OnTextChange();

    DECLARE_MESSAGE_MAP()

private:
    friend class WColorPaletteWnd;

    using Canvas = std::array<BYTE, CANVAS_ROW_BYTES * CANVAS_SIDE>;

    /// A move of the thumb that has not ended yet.
    struct ThumbDrag
    {
        UINT nKind;
        WORD nStart;
        BOOL bModified; ///< Whether the image was modified before; a drag back to its start changes nothing.
    };

    // The picture
    BYTE GetPixel(int nPixel) const;
    void SetPixel(int nPixel, BYTE nColor);
    BYTE GetBackgroundIndex() const;
    void FillBackground();
    void ImageToCanvas();
    void CanvasToImage();
    void MoveView(UINT nKind, int nPosition);
    void ForgetChanges(BOOL bModified);
    void TakePixels(const std::vector<BYTE>& pixels, CSize size);

    // Input
    void PaintPixel(CPoint point, BOOL bNewGroup);
    void Scroll(UINT nKind, UINT nSBCode, UINT nPos);
    void LeaveTextMode();
    void EnterImageMode();
    /// The answer of the message box whose caption and text are in the string.
    int Ask(UINT nStringID, UINT nType);

    // Layout and painting
    void PlaceGrid();
    void FocusOnOpening(UINT nID);
    void UpdateScrollBars();
    void InvalidateGrid();
    void InvalidatePreview();
    void PaintGrid(CDC& dc);
    void PaintPreview(CDC& dc);

    std::unique_ptr<WColorPaletteWnd> m_pPalette0;
    std::unique_ptr<WColorPaletteWnd> m_pPalette1;
    std::unique_ptr<WColorTable> m_pColorTable;
    std::unique_ptr<WBitmapEditorWnd> m_pEditorWnd;
    CWnd* m_pHScroll = nullptr;
    CWnd* m_pVScroll = nullptr;
    CRect m_rcGrid;
    CRect m_rcPreview;
    CRect m_rcClient;
    BOOL m_bImageAhead = FALSE; ///< The image holds changes that the canvas has not had yet.
    BOOL m_bPainting = FALSE;
    BOOL m_bModifiedBeforeChanges = FALSE; ///< What undoing every change gives back.
    COLORREF m_crCurrent = RGB(0, 0, 0);
    BYTE m_nCurrentIndex = 0;
    UserImage m_Image{};
    BYTE* m_pStandardImage = nullptr;
    BYTE* m_pResult = nullptr;
    Canvas m_Canvas{};
    UINT m_nImageSize = USER_IMAGE_BYTES;
    BITMAPINFO* m_pBitmapInfo = nullptr;
    WORD m_nViewX = USER_IMAGE_SIDE;
    WORD m_nViewY = USER_IMAGE_SIDE;
    WBitmapTransactionList m_Transactions;
    BOOL m_bSavedTextMode = FALSE;
    std::optional<ThumbDrag> m_thumbDrag;
    WStateBitmap m_preview;
};
