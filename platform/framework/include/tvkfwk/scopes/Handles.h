#pragma once

#include <windows.h>

#include <unknwn.h>

#include <algorithm>
#include <memory>
#include <span>
#include <type_traits>

/// Frees a handle, for `std::unique_ptr`.
struct UserHandleDeleter
{
    void operator()(HMENU hMenu) const { ::DestroyMenu(hMenu); }
    void operator()(HACCEL hAccel) const { ::DestroyAcceleratorTable(hAccel); }
};

struct GlobalDeleter
{
    void operator()(HGLOBAL hGlobal) const { ::GlobalFree(hGlobal); }
};

struct InterfaceReleaser
{
    void operator()(IUnknown* pInterface) const { pInterface->Release(); }
};

template <class Handle, class Deleter>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, Deleter>;

using UniqueMenu = UniqueHandle<HMENU, UserHandleDeleter>;
using UniqueAccelerators = UniqueHandle<HACCEL, UserHandleDeleter>;
using UniqueGlobal = UniqueHandle<HGLOBAL, GlobalDeleter>;

/// One reference to a COM interface.
template <class Interface>
using UniqueInterface = std::unique_ptr<Interface, InterfaceReleaser>;

/// Keeps a block of global memory locked until the end of the scope.
class [[nodiscard]] LockedGlobal
{
public:
    explicit LockedGlobal(HGLOBAL hGlobal)
        : m_hGlobal(hGlobal), m_pBytes(hGlobal ? static_cast<BYTE*>(::GlobalLock(hGlobal)) : nullptr)
    {
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;

    ~LockedGlobal()
    {
        if (m_pBytes)
            ::GlobalUnlock(m_hGlobal);
    }

    /// Empty when the block could not be locked.
    std::span<BYTE> Bytes() const { return {m_pBytes, m_pBytes ? ::GlobalSize(m_hGlobal) : 0}; }

private:
    HGLOBAL m_hGlobal;
    BYTE* m_pBytes;
};

/// A new movable block that holds a copy of `bytes`; null when there is no memory for it.
inline UniqueGlobal CopyToGlobal(std::span<const BYTE> bytes)
{
    UniqueGlobal block(::GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
    const LockedGlobal locked(block.get());
    if (!locked.Bytes().empty())
        std::copy(bytes.begin(), bytes.end(), locked.Bytes().begin());
    return block;
}
