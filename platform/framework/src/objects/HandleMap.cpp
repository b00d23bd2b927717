#include <tvkfwk/objects/HandleMap.h>

#include <vector>

namespace
{
struct MapRegistry
{
    std::recursive_mutex mutex;
    std::vector<HandleMap*> maps;
};

// Made on first use, because maps register while static objects are being constructed.
MapRegistry& Registry()
{
    static MapRegistry registry;
    return registry;
}
} // namespace

HandleMap::HandleMap(Wrap wrap, Unwrap unwrap) : m_wrap(wrap), m_unwrap(unwrap)
{
    const std::lock_guard lock(Registry().mutex);
    Registry().maps.push_back(this);
}

HandleMap::~HandleMap()
{
    const std::lock_guard lock(Registry().mutex);
    std::erase(Registry().maps, this);
    for (const auto& [key, pWrapper] : m_temporary)
        m_unwrap(*pWrapper);
}

void HandleMap::SetPermanent(void* handle, CObject* pObject)
{
    const std::lock_guard lock(m_mutex);
    m_permanent[handle] = pObject;
}

void HandleMap::RemovePermanent(void* handle, const CObject* pObject)
{
    const std::lock_guard lock(m_mutex);
    if (const auto found = m_permanent.find(handle); found != m_permanent.end() && found->second == pObject)
        m_permanent.erase(found);

    // A temporary wrapper that was detached or destroyed must not be handed out again, empty as it is, yet whoever
    // holds it may go on using it until idle time.
    const auto temporary = m_temporary.find({::GetCurrentThreadId(), handle});
    if (temporary != m_temporary.end() && temporary->second.get() == pObject)
    {
        auto node = m_temporary.extract(temporary);
        node.key().second = node.mapped().get();
        m_temporary.insert(std::move(node));
    }
}

CObject* HandleMap::LookupPermanent(void* handle) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_permanent.find(handle);
    return found == m_permanent.end() ? nullptr : found->second;
}

CObject* HandleMap::FromHandle(void* handle)
{
    if (!handle)
        return nullptr;
    if (CObject* pOwner = LookupPermanent(handle))
        return pOwner;

    const std::lock_guard lock(m_mutex);
    std::unique_ptr<CObject>& pWrapper = m_temporary[{::GetCurrentThreadId(), handle}];
    if (!pWrapper)
        pWrapper = m_wrap(handle);
    return pWrapper.get();
}

void HandleMap::DeleteTemporaries()
{
    const std::lock_guard lock(Registry().mutex);
    for (HandleMap* pMap : Registry().maps)
        pMap->DeleteTemporariesOf(::GetCurrentThreadId());
}

void HandleMap::DeleteTemporariesOf(DWORD threadId)
{
    // Declared before the lock: the wrappers' destructors run after it is released.
    std::vector<std::unique_ptr<CObject>> wrappers;

    const std::lock_guard lock(m_mutex);
    auto entry = m_temporary.lower_bound({threadId, nullptr});
    for (; entry != m_temporary.end() && entry->first.first == threadId; entry = m_temporary.erase(entry))
    {
        m_unwrap(*entry->second);
        wrappers.push_back(std::move(entry->second));
    }
}
