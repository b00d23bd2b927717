#pragma once

#include <tvkfwk/Export.h>

#include <windows.h>

#include <type_traits>

class CArchive;
class CObject;

/// Describes a class at run time. Each is known by its name, in every module, while its own module is loaded.
struct TVKFWK_API CRuntimeClass
{
    /// The schema of a class that is not declared serialisable.
    static constexpr UINT noSchema = 0xFFFF;

    CRuntimeClass(const char* lpszClassName, UINT wSchema, CObject* (*pfnCreateObject)(), CRuntimeClass* pBaseClass);
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;
    ~CRuntimeClass();

    /// A new object, which the caller deletes; null for a class without dynamic creation.
    CObject* CreateObject() const;

    /// Whether this is `pBaseClass` or descends from it.
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    /// The class of that name, or null. Of two with one name, that of the module loaded later is found.
    static CRuntimeClass* FromName(const char* lpszClassName);

    /// Writes the schema and the length of the name, 16 bits each, and the name without a terminator.
    void Store(CArchive& ar) const;

    /// Reads what Store wrote. Null when the name is unknown, or is 64 bytes or longer (and then is left unread).
    static CRuntimeClass* Load(CArchive& ar, UINT* pwSchema = nullptr);

    const char* const m_lpszClassName;
    const UINT m_wSchema;
    CObject* (*const m_pfnCreateObject)();
    CRuntimeClass* const m_pBaseClass;
};

/// The root of the classes that have a run-time class. Objects have identity: they are not copied.
class TVKFWK_API CObject
{
public:
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
    virtual ~CObject();

    static CRuntimeClass* GetThisClass();
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    /// Stores or loads the object's fields. The root has none.
    virtual void Serialize(CArchive& ar);

protected:
    CObject() = default;
};

template <class Target, class Source>
auto DynamicDowncast(Source* pObject)
{
    return dynamic_cast<std::conditional_t<std::is_const_v<Source>, const Target, Target>*>(pObject);
}

#define RUNTIME_CLASS(Class) (Class::GetThisClass())

/// `pObject` as a `Class`; null when it is null or of another class.
#define DYNAMIC_DOWNCAST(Class, pObject) (DynamicDowncast<Class>(pObject))

/// Gives a class a run-time class. Like the other two declarations, it leaves the access public.
#define DECLARE_DYNAMIC(Class)                                                                                         \
public:                                                                                                                \
    static CRuntimeClass* GetThisClass();                                                                              \
    CRuntimeClass* GetRuntimeClass() const override;

/// Also lets the run-time class make objects, with the default constructor.
#define DECLARE_DYNCREATE(Class)                                                                                       \
    DECLARE_DYNAMIC(Class)                                                                                             \
    static CObject* CreateObject();

/// Also gives the run-time class a schema number.
#define DECLARE_SERIAL(Class) DECLARE_DYNCREATE(Class)

#define TVKFWK_IMPLEMENT_CLASS(Class, Base, wSchema, pfnCreateObject)                                                  \
    CRuntimeClass* Class::GetThisClass()                                                                               \
    {                                                                                                                  \
        static_assert(std::is_base_of_v<Base, Class>);                                                                 \
        static CRuntimeClass runtimeClass(#Class, wSchema, pfnCreateObject, RUNTIME_CLASS(Base));                      \
        return &runtimeClass;                                                                                          \
    }                                                                                                                  \
    CRuntimeClass* Class::GetRuntimeClass() const                                                                      \
    {                                                                                                                  \
        return GetThisClass();                                                                                         \
    }                                                                                                                  \
    [[maybe_unused]] static const CRuntimeClass* const g_pRegistered##Class = RUNTIME_CLASS(Class);

#define IMPLEMENT_DYNAMIC(Class, Base) TVKFWK_IMPLEMENT_CLASS(Class, Base, CRuntimeClass::noSchema, nullptr)

#define IMPLEMENT_SERIAL(Class, Base, wSchema)                                                                         \
    CObject* Class::CreateObject()                                                                                     \
    {                                                                                                                  \
        return new Class;                                                                                              \
    }                                                                                                                  \
    TVKFWK_IMPLEMENT_CLASS(Class, Base, wSchema, &Class::CreateObject)

#define IMPLEMENT_DYNCREATE(Class, Base) IMPLEMENT_SERIAL(Class, Base, CRuntimeClass::noSchema)
