#pragma once

#include <tvkfwk/Export.h>
#include <tvkfwk/scopes/Handles.h>

#include <tvkfwk/ole/DropEffect.h>

#include <vector>

/// The receiver's view of data that is dragged or on the clipboard. Data travels in global memory.
class TVKFWK_API COleDataObject
{
public:
    COleDataObject() = default;

    /// Takes a reference of its own, as Attach does.
    explicit COleDataObject(IDataObject* pData) { Attach(pData); }

    void Attach(IDataObject* pData);
    void Release() { m_pData.reset(); }
    IDataObject* GetInterface() const { return m_pData.get(); }

    BOOL IsDataAvailable(CLIPFORMAT format) const;

    /// A copy of the data; empty when there is none in that format.
    std::vector<BYTE> GetBytes(CLIPFORMAT format) const;

private:
    UniqueInterface<IDataObject> m_pData;
};
