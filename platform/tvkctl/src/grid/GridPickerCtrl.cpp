// The grid picker's window, cells, selection and styles.

#include <tvkctl/grid/GridPickerCtrl.h>

#include <tvkctl/plugins/AppearancePlugIn.h>
#include <tvkctl/tips/TipQuery.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(WGridPickerCtrl, CWnd)
IMPLEMENT_DYNAMIC(WGPFixedCell, WGridPickerCtrl)

BEGIN_MESSAGE_MAP(WGridPickerCtrl, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_ENABLE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_GETDLGCODE()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEWHEEL()
    ON_WM_CAPTURECHANGED()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_TVK_MOUSELEAVE, &WGridPickerCtrl::OnMouseLeave)
    ON_MESSAGE(WM_TVK_TIPQUERY, &WGridPickerCtrl::OnTipQuery)
END_MESSAGE_MAP()

namespace
{
constexpr CSize DefaultCellSize{18, 18};
} // namespace

WGridPickerCtrl::WGridPickerCtrl()
{
    m_layout.cell = DefaultCellSize;
}

WGridPickerCtrl::~WGridPickerCtrl() = default;

// May be called before every creation, since a class that is already registered counts as success.
// CS_DBLCLKS is what makes Windows send WM_LBUTTONDBLCLK for the second press of a double click.
BOOL WGridPickerCtrl::RegisterWindowClass()
{
    const WNDCLASS windowClass{.style = CS_DBLCLKS | CS_GLOBALCLASS,
                               .lpfnWndProc = ::DefWindowProc,
                               .hInstance = ::GetModuleHandle(nullptr),
                               .hCursor = ::LoadCursor(nullptr, IDC_ARROW),
                               .lpszClassName = GRIDPICKER_CLASS};
    return ::RegisterClass(&windowClass) || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

BOOL WGridPickerCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return RegisterWindowClass() && Create(GRIDPICKER_CLASS, "", dwStyle, rect, pParentWnd, nID);
}

void WGridPickerCtrl::AddPlugIns()
{
    AddPlugIn<WWndAppearancePlugIn>();
}

void WGridPickerCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    // A control of a dialog has had its WM_SIZE already; a window being created has no size yet.
    if (!GetClientRect().IsRectEmpty())
        UpdateLayout();
}

// Drops all earlier styles and the wanted scroll position, but keeps the cells.
void WGridPickerCtrl::InitializeGridPicker(DWORD dwGridStyle)
{
    m_nWantedStart = 0;
    m_dwGridStyle = 0;
    SetGridStyle(dwGridStyle, TRUE);
}

void WGridPickerCtrl::SetGridStyle(DWORD dwBits, BOOL bOn)
{
    m_dwGridStyle = bOn ? m_dwGridStyle | dwBits : m_dwGridStyle & ~dwBits;
    m_layout.bFixedCell = HasGridStyle(GPS_FIXED_CELL);
    // Setting the same count again drops a selection or focus on a fixed cell that has just been
    // switched off, and renews the layout.
    SetNumberOfCells(m_layout.nCells);
}

void WGridPickerCtrl::SetCellBorderStyle(int nStyle)
{
    m_nBorderStyle = nStyle;
    RepaintGrid();
}

void WGridPickerCtrl::SetFlatBorderColor(int nColor)
{
    m_nFlatBorderColor = nColor;
    RepaintGrid();
}

// The fixed cell counts only while its style is on; GP_NO_CELL and the other special results are
// not cells.
bool WGridPickerCtrl::IsCell(int nCell) const
{
    return nCell == GP_FIXED_CELL ? m_layout.bFixedCell : nCell >= 0 && nCell < m_layout.nCells;
}

// The new count is stored first because IsCell tests against it. Going from 10 cells to 6 clears a
// selection on cell 8, and no event tells the owner. The data only shrinks here; SetCellData lets
// it grow.
void WGridPickerCtrl::SetNumberOfCells(int nCells)
{
    m_layout.nCells = std::max(0, nCells);
    m_data.resize(std::min<size_t>(m_data.size(), m_layout.nCells));

    if (!IsCell(m_nSelected))
        m_nSelected = GP_NO_CELL;
    if (!IsCell(m_nFocused))
        m_nFocused = GP_NO_CELL;
    if (IsGridCell(m_nUnderCursor) && !IsCell(m_nUnderCursor))
        m_nUnderCursor = GP_EMPTY_AREA;
    UpdateLayout();
}

// Every call renews the layout, and the new cell's index is the old count.
int WGridPickerCtrl::AddCell(DWORD_PTR dwData)
{
    const int nCell = m_layout.nCells;
    SetNumberOfCells(nCell + 1);
    SetCellData(nCell, dwData);
    return nCell;
}

void WGridPickerCtrl::SetCellData(int nCell, DWORD_PTR dwData)
{
    if (nCell < 0 || nCell >= m_layout.nCells)
        return;
    // Data is stored only up to the highest cell that was given any. Setting cell 5 with two
    // entries stored makes six, the new ones zero; GetCellData answers 0 beyond the end.
    m_data.resize(std::max<size_t>(m_data.size(), nCell + 1));
    m_data[nCell] = dwData;
    InvalidateCell(nCell);
}

DWORD_PTR WGridPickerCtrl::GetCellData(int nCell) const
{
    return nCell >= 0 && nCell < std::ssize(m_data) ? m_data[nCell] : 0;
}

// An index that is no cell clears the selection. No event is sent, which is left to ChooseCell.
// The old cell is repainted here and the new one by SetFocusedCell, as the focus always goes along
// with the selection.
void WGridPickerCtrl::SetSelectedCell(int nCell, BOOL bShow)
{
    InvalidateCell(std::exchange(m_nSelected, IsCell(nCell) ? nCell : GP_NO_CELL));
    SetFocusedCell(m_nSelected);
    if (bShow)
        EnsureVisible(m_nSelected);
}

void WGridPickerCtrl::SetFocusedCell(int nCell)
{
    InvalidateCell(std::exchange(m_nFocused, nCell));
    InvalidateCell(nCell);
}

// The cell is recorded even without hot tracking, since TrackCursor compares against it; only the
// repaint is saved.
void WGridPickerCtrl::SetCellUnderCursor(int nCell)
{
    const int nBefore = std::exchange(m_nUnderCursor, nCell);
    if (nBefore == nCell || !GetHotTrackDisplay())
        return;
    InvalidateCell(nBefore);
    InvalidateCell(nCell);
}

// Selects first, so that handlers already find the new selection. Choosing the selected cell again
// sends no GPNSelChange, but still GPNSelEndOk, so a caller learns that the choice was made.
void WGridPickerCtrl::ChooseCell(int nCell, UINT nButton)
{
    const bool bChanged = nCell != m_nSelected;
    SetSelectedCell(nCell);

    const LifeWatch life(*this);
    NMGRIDPICKER event = MakeEvent(nCell, nButton);
    if (bChanged)
        GPNSelChange(event);
    // The first handler may have destroyed the window or this object. IsAlive has to be asked
    // before m_hWnd is read.
    if (life.IsAlive() && m_hWnd)
        GPNSelEndOk(event);
}

void WGridPickerCtrl::GPNScrolled()
{
    NMGRIDPICKER event = MakeEvent(m_layout.nStart, 0);
    Notify(GPN_SCROLLED, event);
}

// The code stays 0 until Notify fills it in. The point is the cursor's place on the screen at the
// last message, not a client position.
NMGRIDPICKER WGridPickerCtrl::MakeEvent(int nCell, UINT nButton) const
{
    const CPoint point(static_cast<LPARAM>(::GetMessagePos()));
    return {{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), 0}, nCell, point, nButton};
}

// The owner gets the event, which need not be the parent. The call waits for the handler, so the
// event may live on the caller's stack.
void WGridPickerCtrl::Notify(UINT nCode, NMGRIDPICKER& event)
{
    event.hdr.code = nCode;
    ::SendMessage(HandleOf(GetOwner()), WM_NOTIFY, event.hdr.idFrom, reinterpret_cast<LPARAM>(&event));
}

CString WGridPickerCtrl::GetCellTip(int) const
{
    return {};
}

// The hit test takes a screen point and gives GP_NO_CELL for anything but a cell. A text query for
// an index that is no cell returns FALSE, as an unknown code does.
LRESULT WGridPickerCtrl::OnTipQuery(WPARAM nCode, LPARAM lParam)
{
    WTipQuery& query = *reinterpret_cast<WTipQuery*>(lParam);
    if (nCode == TIPQUERY_SUPPORT)
        query.dwFlags |= TIPQUERY_HAS_TIPS;
    else if (nCode == TIPQUERY_HIT_TEST)
        query.nIndex = IsGridCell(GridHitTest(query.point)) ? GridHitTest(query.point) : GP_NO_CELL;
    else if (nCode == TIPQUERY_TEXT && IsCell(query.nIndex))
        ::lstrcpyn(query.pszText, GetCellTip(query.nIndex), query.nTextLength + 1);
    else
        return FALSE;
    return TRUE;
}
