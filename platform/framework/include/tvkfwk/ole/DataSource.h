#pragma once

#include <tvkfwk/objects/Object.h>
#include <tvkfwk/ole/DataObject.h>

#include <span>

class COleDropSource;

/// Data on offer, in one or more formats. It may live on the stack: whoever holds on to its interface keeps the data
/// alive, not this object.
class TVKFWK_API COleDataSource : public CObject
{
public:
    COleDataSource();
    ~COleDataSource() override;

    /// Offers a copy of the bytes, in place of earlier ones in that format.
    void CacheBytes(CLIPFORMAT format, std::span<const BYTE> bytes);

    /// The same for a block of global memory, which this takes over.
    void CacheGlobalData(CLIPFORMAT format, HGLOBAL hGlobal);

    /// Withdraws all formats.
    void Empty();

    /// Borrowed.
    IDataObject* GetInterface() const;

    /// Runs a drag while a mouse button is down, and returns the effect of the drop, or none. The drag begins as the
    /// drop source decides: by default when the mouse leaves the screen rectangle `pStartRect`, which without one is
    /// the system's drag distance round the cursor. An empty rectangle begins it at once.
    DROPEFFECT DoDragDrop(DWORD dwEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          const RECT* pStartRect = nullptr, COleDropSource* pDropSource = nullptr);

private:
    class Data;
    UniqueInterface<Data> m_pData;
};
