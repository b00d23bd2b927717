#include <tvkfwk/ole/DataSource.h>

#include "ole/ComObject.h"

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/ole/DropSource.h>
#include <tvkfwk/ole/OleInit.h>
#include <tvkfwk/windows/Wnd.h>

#include <shlobj.h>

#include <map>

class COleDataSource::Data final : public ComObject<IDataObject>
{
public:
    std::map<CLIPFORMAT, std::vector<BYTE>> formats;

    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* pFormat) override
    {
        if (!formats.contains(pFormat->cfFormat))
            return DV_E_FORMATETC;
        return pFormat->tymed & TYMED_HGLOBAL ? S_OK : DV_E_TYMED;
    }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* pFormat, STGMEDIUM* pMedium) override
    {
        *pMedium = {};
        if (const HRESULT result = QueryGetData(pFormat); result != S_OK)
            return result;

        const HGLOBAL hCopy = CopyToGlobal(formats.at(pFormat->cfFormat)).release();
        if (!hCopy)
            return E_OUTOFMEMORY;
        *pMedium = {.tymed = TYMED_HGLOBAL, .hGlobal = hCopy};
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) override
    {
        *ppEnum = nullptr;
        if (dwDirection != DATADIR_GET)
            return E_NOTIMPL;

        return Guarded([&] {
            std::vector<FORMATETC> offered;
            for (const auto& [format, bytes] : formats)
                offered.push_back(GlobalFormat(format));
            return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(offered.size()), offered.data(), ppEnum);
        });
    }

    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pCanonical) override
    {
        pCanonical->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    }

    // The data is read-only and never changes under a receiver.
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }
};

namespace
{
class DropSourceSink final : public ComObject<IDropSource>
{
public:
    explicit DropSourceSink(COleDropSource& source) : m_source(source) {}

    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState) override
    {
        const HRESULT result = Guarded([&] { return m_source.QueryContinueDrag(bEscapePressed, dwKeyState); });
        return FAILED(result) ? DRAGDROP_S_CANCEL : result;
    }

    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD dwEffect) override
    {
        return Guarded([&] { return m_source.GiveFeedback(dwEffect); });
    }

private:
    COleDropSource& m_source;
};

CRect DragDistanceAroundCursor()
{
    const CPoint cursor(static_cast<LPARAM>(::GetMessagePos()));
    CRect rect(cursor, CSize(1, 1));
    rect.InflateRect(::GetSystemMetrics(SM_CXDRAG), ::GetSystemMetrics(SM_CYDRAG));
    return rect;
}

/// The window that holds the mouse while the drag has not yet begun.
CWnd* WindowForCapture()
{
    CWnd* pActive = CWnd::GetActiveWindow();
    return pActive ? pActive : AfxGetMainWnd();
}
} // namespace

COleDataSource::COleDataSource() : m_pData(new Data) {}

COleDataSource::~COleDataSource() = default;

void COleDataSource::CacheBytes(CLIPFORMAT format, std::span<const BYTE> bytes)
{
    m_pData->formats[format].assign(bytes.begin(), bytes.end());
}

void COleDataSource::CacheGlobalData(CLIPFORMAT format, HGLOBAL hGlobal)
{
    const UniqueGlobal block(hGlobal);
    CacheBytes(format, LockedGlobal(hGlobal).Bytes());
}

void COleDataSource::Empty()
{
    m_pData->formats.clear();
}

IDataObject* COleDataSource::GetInterface() const
{
    return m_pData.get();
}

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, const RECT* pStartRect, COleDropSource* pDropSource)
{
    COleDropSource defaultSource;
    COleDropSource& source = pDropSource ? *pDropSource : defaultSource;
    source.m_rectStartDrag = pStartRect ? CRect(*pStartRect) : DragDistanceAroundCursor();
    source.m_bDragStarted = FALSE;
    if (!AfxOleInit() || !source.OnBeginDrag(WindowForCapture()))
        return DROPEFFECT_NONE;
    source.m_bDragStarted = TRUE;

    const UniqueInterface<IDropSource> pSink(new DropSourceSink(source));
    DROPEFFECT dwEffect = DROPEFFECT_NONE;
    const HRESULT result = ::DoDragDrop(GetInterface(), pSink.get(), dwEffects, &dwEffect);
    return result == DRAGDROP_S_DROP ? dwEffect : DROPEFFECT_NONE;
}
