#include <tvkfwk/ole/DataObject.h>

#include "ole/ComObject.h"

#include <tvkfwk/ole/OleInit.h>
#include <tvkfwk/scopes/ScopeExit.h>

void COleDataObject::Attach(IDataObject* pData)
{
    if (pData)
        pData->AddRef();
    m_pData.reset(pData);
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format) const
{
    FORMATETC wanted = GlobalFormat(format);
    return m_pData && m_pData->QueryGetData(&wanted) == S_OK;
}

std::vector<BYTE> COleDataObject::GetBytes(CLIPFORMAT format) const
{
    FORMATETC wanted = GlobalFormat(format);
    STGMEDIUM medium{};
    if (!m_pData || FAILED(m_pData->GetData(&wanted, &medium)))
        return {};

    const ScopeExit release([&] { ::ReleaseStgMedium(&medium); });
    const LockedGlobal locked(medium.tymed == TYMED_HGLOBAL ? medium.hGlobal : nullptr);
    const std::span<const BYTE> bytes = locked.Bytes();
    return {bytes.begin(), bytes.end()};
}
