#include <tvkctl/dragdrop/RunningDrag.h>

#include <tvkfwk/ole/DataSource.h>

#include <cstring>
#include <vector>

namespace
{
DWORD g_dwLastToken = 0;

std::vector<const WRunningDrag*>& RunningDrags()
{
    static std::vector<const WRunningDrag*> drags;
    return drags;
}

std::optional<WDragTicket> TicketOf(const COleDataObject& data, CLIPFORMAT format)
{
    const std::vector<BYTE> bytes = data.GetBytes(format);
    WDragTicket ticket;
    if (bytes.size() < sizeof ticket)
        return std::nullopt;
    std::memcpy(&ticket, bytes.data(), sizeof ticket);
    return ticket;
}
} // namespace

WRunningDrag::WRunningDrag(COleDataSource& source, CLIPFORMAT format, void* pPayload, const std::type_info& type)
    : m_dwToken(++g_dwLastToken), m_pPayload(pPayload), m_type(type)
{
    const WDragTicket ticket{GetCurrentProcessId(), m_dwToken};
    source.CacheBytes(format, {reinterpret_cast<const BYTE*>(&ticket), sizeof ticket});
    RunningDrags().push_back(this);
}

WRunningDrag::~WRunningDrag()
{
    std::erase(RunningDrags(), this);
}

void* WRunningDrag::FindPayload(COleDataObject* pDataObject, CLIPFORMAT format, const std::type_info& type)
{
    const std::optional<WDragTicket> ticket = pDataObject ? TicketOf(*pDataObject, format) : std::nullopt;
    if (!ticket || ticket->dwProcessId != GetCurrentProcessId())
        return nullptr;
    for (const WRunningDrag* pDrag : RunningDrags())
    {
        if (pDrag->m_dwToken == ticket->dwToken && pDrag->m_type == type)
            return pDrag->m_pPayload;
    }
    return nullptr;
}
