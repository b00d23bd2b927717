#pragma once

#include <tvkctl/Export.h>

#include <ole2.h>
#include <span>
#include <typeinfo>

class COleDataObject;
class COleDataSource;

/// What the data of an in-process drag starts with.
struct WDragTicket
{
    DWORD dwProcessId;
    DWORD dwToken;
};

/// Lets drop targets of this process reach what is being dragged, for as long as this object lives. No pointer travels
/// with the data, so data from another process, or kept from an earlier drag, leads nowhere.
///
///     ItemDrag drag{pItem, point};
///     const WRunningDrag running(source, format, drag);
///     manager.DoDragDrop(source);
///     ...
///     if (const ItemDrag* pDrag = WRunningDrag::Find<ItemDrag>(pDataObject, format))
class TVKCTL_API WRunningDrag
{
public:
    /// Caches a ticket for `payload`, which is borrowed, in `source`. `trailer` is what else the format holds.
    template <class TPayload>
    WRunningDrag(COleDataSource& source, CLIPFORMAT format, TPayload& payload, std::span<const BYTE> trailer = {})
        : WRunningDrag(source, format, &payload, typeid(TPayload), trailer)
    {
    }
    WRunningDrag(const WRunningDrag&) = delete;
    WRunningDrag& operator=(const WRunningDrag&) = delete;
    ~WRunningDrag();

    /// The payload that the data's ticket stands for; null unless the data is a running drag's, complete, and for
    /// exactly that type.
    template <class TPayload>
    static TPayload* Find(COleDataObject* pDataObject, CLIPFORMAT format)
    {
        return static_cast<TPayload*>(FindPayload(pDataObject, format, typeid(TPayload)));
    }

private:
    WRunningDrag(COleDataSource& source, CLIPFORMAT format, void* pPayload, const std::type_info& type,
                 std::span<const BYTE> trailer);
    static void* FindPayload(COleDataObject* pDataObject, CLIPFORMAT format, const std::type_info& type);

    DWORD m_dwToken;
    size_t m_nDataSize;
    void* m_pPayload;
    const std::type_info& m_type;
};
