#pragma once

#include <tvkfwk/objects/Object.h>

#include <map>
#include <memory>
#include <mutex>

/// Finds the object that wraps a system handle. A handle that no object owns gets a temporary wrapper, which lasts
/// until the thread that asked for it calls DeleteTemporaries. Any thread may use a map.
class TVKFWK_API HandleMap
{
public:
    /// Makes a wrapper that refers to a handle without being attached to it.
    using Wrap = std::unique_ptr<CObject> (*)(void* handle);

    /// Makes a temporary wrapper forget its handle, so that deleting it leaves the handle alone.
    using Unwrap = void (*)(CObject& wrapper);

    HandleMap(Wrap wrap, Unwrap unwrap);
    ~HandleMap();

    void SetPermanent(void* handle, CObject* pObject);

    /// Forgets that `pObject` owns `handle`; nothing when another object has taken the handle since.
    void RemovePermanent(void* handle, const CObject* pObject);

    CObject* LookupPermanent(void* handle) const;

    /// The owner of `handle`, else a temporary wrapper; null for a null handle.
    CObject* FromHandle(void* handle);

    /// Deletes the calling thread's temporary wrappers in every map. The message loop calls this at idle time.
    static void DeleteTemporaries();

private:
    void DeleteTemporariesOf(DWORD threadId);

    const Wrap m_wrap;
    const Unwrap m_unwrap;
    mutable std::mutex m_mutex;
    std::map<void*, CObject*> m_permanent;
    std::map<std::pair<DWORD, void*>, std::unique_ptr<CObject>> m_temporary;
};
