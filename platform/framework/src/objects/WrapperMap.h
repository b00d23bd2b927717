#pragma once

#include <tvkfwk/objects/HandleMap.h>

#include <utility>

/// The handle map of a class `Wrapper` that keeps its handle in the member `Field`.
template <class Wrapper, auto Field>
class WrapperMap
{
public:
    using Handle = std::remove_reference_t<decltype(std::declval<Wrapper>().*Field)>;

    Wrapper* FromHandle(Handle handle) { return static_cast<Wrapper*>(m_map.FromHandle(handle)); }
    Wrapper* FindOwner(Handle handle) const { return static_cast<Wrapper*>(m_map.LookupPermanent(handle)); }

    /// For a wrapper that is empty. FALSE for a null handle.
    BOOL Attach(Wrapper& wrapper, Handle handle)
    {
        if (handle)
            m_map.SetPermanent(handle, &wrapper);
        wrapper.*Field = handle;
        return handle != nullptr;
    }

    Handle Detach(Wrapper& wrapper)
    {
        if (wrapper.*Field)
            m_map.RemovePermanent(wrapper.*Field, &wrapper);
        return std::exchange(wrapper.*Field, nullptr);
    }

private:
    static std::unique_ptr<CObject> Wrap(void* handle)
    {
        auto pWrapper = std::make_unique<Wrapper>();
        pWrapper.get()->*Field = static_cast<Handle>(handle);
        return pWrapper;
    }

    static void Unwrap(CObject& wrapper) { static_cast<Wrapper&>(wrapper).*Field = nullptr; }

    // Never deleted: static wrappers may be destroyed after this object is.
    HandleMap& m_map = *new HandleMap(&Wrap, &Unwrap);
};
