#pragma once

#include <utility>

/// Runs an action on every way out of the scope, unless it is dismissed. The action must not throw.
template <class Action>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit()
    {
        if (!m_bDismissed)
            m_action();
    }

    void Dismiss() { m_bDismissed = true; }

private:
    Action m_action;
    bool m_bDismissed = false;
};
