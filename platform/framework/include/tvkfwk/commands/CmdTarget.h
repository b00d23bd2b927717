#pragma once

#include <tvkfwk/commands/MessageMap.h>
#include <tvkfwk/objects/Object.h>

#include <memory>

/// An object with a message map: something that commands can be routed to.
class TVKFWK_API CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)

public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    /// Offers a command, an update request or a notification to the message map; TRUE when a handler took it.
    /// A class that has others to ask (a frame its view, a page its sheet) overrides this to route the message.
    virtual BOOL OnCmdMsg(MappedMessage& message);

    /// Routes the command `nID` from this object; TRUE when a handler took it.
    BOOL RouteCommand(UINT nID);
    /// Whether `RouteCommand` would find a handler.
    BOOL HasCommandHandler(UINT nID);

    /// The application's wait cursor. Calls nest; `CWaitCursor` pairs them.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    /// Runs the first entry that matches, looking in the most derived class first.
    bool CallMappedHandler(MappedMessage& message);

    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

private:
    friend class LifeWatch;
    std::shared_ptr<const bool> m_pLife = std::make_shared<bool>();
};

/// Tells whether an object still exists after a call that may have deleted it.
class LifeWatch
{
public:
    LifeWatch() = default;
    explicit LifeWatch(const CCmdTarget& target) : m_pLife(target.m_pLife) {}

    bool IsAlive() const { return !m_pLife.expired(); }

private:
    std::weak_ptr<const bool> m_pLife;
};
