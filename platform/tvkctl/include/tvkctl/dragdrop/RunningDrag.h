#pragma once

#include <tvkctl/Export.h>

#include <ole2.h>
#include <typeinfo>

class COleDataObject;
class COleDataSource;

/// All that the data of an in-process drag holds.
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
    /// Caches a ticket for `payload`, which is borrowed, in `source`.
    template <class TPayload>
    WRunningDrag(COleDataSource& source, CLIPFORMAT format, TPayload& payload)
        : WRunningDrag(source, format, &payload, typeid(TPayload))
    {
    }
    WRunningDrag(const WRunningDrag&) = delete;
    WRunningDrag& operator=(const WRunningDrag&) = delete;
    ~WRunningDrag();

    /// The payload that the data's ticket stands for; null unless it is a running drag's and of exactly that type.
    template <class TPayload>
    static TPayload* Find(COleDataObject* pDataObject, CLIPFORMAT format)
    {
        return static_cast<TPayload*>(FindPayload(pDataObject, format, typeid(TPayload)));
    }

private:
    WRunningDrag(COleDataSource& source, CLIPFORMAT format, void* pPayload, const std::type_info& type);
    static void* FindPayload(COleDataObject* pDataObject, CLIPFORMAT format, const std::type_info& type);

    DWORD m_dwToken;
    void* m_pPayload;
    const std::type_info& m_type;
};
