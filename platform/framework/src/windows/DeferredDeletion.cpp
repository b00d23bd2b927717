#include <tvkfwk/windows/DeferredDeletion.h>

void DeferredDeletion::Request(std::function<void()> deletion)
{
    if (!IsHeld())
        deletion();
    else if (!IsPending())
        m_pending = std::move(deletion);
}

void DeferredDeletion::Release()
{
    // The function is taken out first: it destroys this object, and would otherwise destroy itself while it runs.
    if (IsHeld() && --m_nHolds == 0 && IsPending())
        std::exchange(m_pending, nullptr)();
}
