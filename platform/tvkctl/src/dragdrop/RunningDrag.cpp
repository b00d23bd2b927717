#include <tvkctl/dragdrop/RunningDrag.h>

#include <tvkfwk/ole/DataSource.h>

#include <algorithm>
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

std::optional<WDragTicket> TicketOf(const std::vector<BYTE>& bytes)
{
    WDragTicket ticket;
    if (bytes.size() < sizeof ticket)
        return std::nullopt;
    std::memcpy(&ticket, bytes.data(), sizeof ticket);
    return ticket;
}
} // namespace

WRunningDrag::WRunningDrag(COleDataSource& source, CLIPFORMAT format, void* pPayload, const std::type_info& type,
                           std::span<const BYTE> trailer)
    : m_dwToken(++g_dwLastToken), m_nDataSize(sizeof(WDragTicket) + trailer.size()), m_pPayload(pPayload), m_type(type)
{
    const WDragTicket ticket{GetCurrentProcessId(), m_dwToken};
    std::vector<BYTE> bytes(m_nDataSize);
    std::memcpy(bytes.data(), &ticket, sizeof ticket);
    std::ranges::copy(trailer, bytes.begin() + sizeof ticket);
    source.CacheBytes(format, bytes);
    RunningDrags().push_back(this);
}

WRunningDrag::~WRunningDrag()
{
    std::erase(RunningDrags(), this);
}

void* WRunningDrag::FindPayload(COleDataObject* pDataObject, CLIPFORMAT format, const std::type_info& type)
{
    const std::vector<BYTE> bytes = pDataObject ? pDataObject->GetBytes(format) : std::vector<BYTE>();
    const std::optional<WDragTicket> ticket = TicketOf(bytes);
    if (!ticket || ticket->dwProcessId != GetCurrentProcessId())
        return nullptr;
    for (const WRunningDrag* pDrag : RunningDrags())
    {
        if (pDrag->m_dwToken == ticket->dwToken && pDrag->m_type == type && bytes.size() >= pDrag->m_nDataSize)
            return pDrag->m_pPayload;
    }
    return nullptr;
}
