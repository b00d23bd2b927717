#include <tvkfwk/commands/CmdTarget.h>

#include <tvkfwk/application/WinApp.h>
#include <tvkfwk/commands/CmdUI.h>

namespace
{
bool Matches(const MessageMapEntry& entry, const MappedMessage& message)
{
    return entry.code == message.code && entry.kind == message.kind && entry.firstId <= message.id &&
           message.id <= entry.lastId;
}

const MessageMapEntry* FindEntry(const MessageMap* pMap, const MappedMessage& message)
{
    for (; pMap; pMap = pMap->base)
    {
        for (const MessageMapEntry& entry : pMap->entries)
        {
            if (Matches(entry, message))
                return &entry;
        }
    }
    return nullptr;
}

void ChangeWaitCursor(int nCode)
{
    if (CWinApp* pApp = AfxGetApp())
        pApp->DoWaitCursor(nCode);
}
} // namespace

MappedMessage MappedMessage::Command(UINT nID, UINT nCode)
{
    return {.kind = MessageKind::Command, .code = nCode, .id = nID};
}

MappedMessage MappedMessage::Update(CCmdUI& cmdUI)
{
    return {.kind = MessageKind::Update, .id = cmdUI.m_nID, .pCmdUI = &cmdUI};
}

MappedMessage MappedMessage::Notify(NMHDR& header)
{
    return {.kind = MessageKind::Notify,
            .code = header.code,
            .id = static_cast<UINT>(header.idFrom),
            .wParam = header.idFrom,
            .lParam = reinterpret_cast<LPARAM>(&header)};
}

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const MessageMap* CCmdTarget::GetThisMessageMap()
{
    return nullptr;
}

const MessageMap* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

bool CCmdTarget::CallMappedHandler(MappedMessage& message)
{
    const MessageMapEntry* pEntry = FindEntry(GetMessageMap(), message);
    return pEntry && (message.bProbeOnly || pEntry->handler(*this, message));
}

BOOL CCmdTarget::OnCmdMsg(MappedMessage& message)
{
    return CallMappedHandler(message);
}

BOOL CCmdTarget::RouteCommand(UINT nID)
{
    MappedMessage message = MappedMessage::Command(nID);
    return OnCmdMsg(message);
}

BOOL CCmdTarget::HasCommandHandler(UINT nID)
{
    MappedMessage message = MappedMessage::Command(nID);
    message.bProbeOnly = true;
    return OnCmdMsg(message);
}

void CCmdTarget::BeginWaitCursor()
{
    ChangeWaitCursor(1);
}

void CCmdTarget::EndWaitCursor()
{
    ChangeWaitCursor(-1);
}

void CCmdTarget::RestoreWaitCursor()
{
    ChangeWaitCursor(0);
}
