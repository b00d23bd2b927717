#include <tvkfwk/objects/Object.h>

#include <tvkfwk/files/Archive.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace
{
constexpr WORD classNameLimit = 64;

struct ClassRegistry
{
    std::mutex mutex;
    std::vector<CRuntimeClass*> classes;
};

// Made on first use, because classes register while static objects are being constructed.
ClassRegistry& Registry()
{
    static ClassRegistry registry;
    return registry;
}

[[maybe_unused]] const CRuntimeClass* const g_pRegisteredRoot = RUNTIME_CLASS(CObject);
} // namespace

CRuntimeClass::CRuntimeClass(const char* lpszClassName, UINT wSchema, CObject* (*pfnCreateObject)(),
                             CRuntimeClass* pBaseClass)
    : m_lpszClassName(lpszClassName), m_wSchema(wSchema), m_pfnCreateObject(pfnCreateObject), m_pBaseClass(pBaseClass)
{
    const std::lock_guard lock(Registry().mutex);
    Registry().classes.push_back(this);
}

CRuntimeClass::~CRuntimeClass()
{
    const std::lock_guard lock(Registry().mutex);
    std::erase(Registry().classes, this);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    return this == pBaseClass || (m_pBaseClass && m_pBaseClass->IsDerivedFrom(pBaseClass));
}

CRuntimeClass* CRuntimeClass::FromName(const char* lpszClassName)
{
    const std::lock_guard lock(Registry().mutex);
    const auto& classes = Registry().classes;
    const auto found = std::find_if(classes.rbegin(), classes.rend(), [&](const CRuntimeClass* pClass) {
        return lpszClassName && std::strcmp(pClass->m_lpszClassName, lpszClassName) == 0;
    });
    return found == classes.rend() ? nullptr : *found;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    const auto nLength = static_cast<WORD>(std::strlen(m_lpszClassName));
    ar.WriteUInt16(static_cast<WORD>(m_wSchema));
    ar.WriteUInt16(nLength);
    ar.Write(m_lpszClassName, nLength);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchema)
{
    const WORD wSchema = ar.ReadUInt16();
    if (pwSchema)
        *pwSchema = wSchema;

    const WORD nLength = ar.ReadUInt16();
    if (nLength >= classNameLimit)
        return nullptr;

    char name[classNameLimit]{};
    ar.Read(name, nLength);
    return FromName(name);
}

CObject::~CObject() = default;

CRuntimeClass* CObject::GetThisClass()
{
    static CRuntimeClass runtimeClass("CObject", CRuntimeClass::noSchema, nullptr, nullptr);
    return &runtimeClass;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return GetThisClass();
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

void CObject::Serialize(CArchive&) {}
