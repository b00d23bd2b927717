#pragma once

#include <tvkfwk/Export.h>

#include <functional>

/// A member for an object that may be asked to go while one of its own handlers runs.
///
///     const DeferredDeletion::Hold hold(m_deletion);     // in the handler
///     m_deletion.Request([this] { delete this; });       // wherever the object is asked to go
class TVKFWK_API DeferredDeletion
{
public:
    /// Puts deletion off for a scope. The object may be gone when the scope has ended.
    class Hold
    {
    public:
        explicit Hold(DeferredDeletion& deletion) : m_deletion(deletion) { m_deletion.Acquire(); }
        ~Hold() { m_deletion.Release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        DeferredDeletion& m_deletion;
    };

    /// Runs `deletion` now, or when the last hold ends. Of several requests during a hold the first counts.
    void Request(std::function<void()> deletion);
    /// Forgets a request that is still waiting.
    void Cancel() { m_pending = nullptr; }

    /// `Hold` in two halves, for an interface that has no scope to offer.
    void Acquire() { ++m_nHolds; }
    void Release();

    bool IsHeld() const { return m_nHolds > 0; }
    bool IsPending() const { return static_cast<bool>(m_pending); }

private:
    int m_nHolds = 0;
    std::function<void()> m_pending;
};
