#pragma once

#include <ole2.h>

/// The identity and lifetime of a COM object with one interface. Made with `new`, it starts with one reference.
template <class Interface>
class ComObject : public Interface
{
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** ppObject) override
    {
        *ppObject = nullptr;
        if (id != IID_IUnknown && id != __uuidof(Interface))
            return E_NOINTERFACE;
        *ppObject = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return ::InterlockedIncrement(&m_nReferences); }

    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG nLeft = ::InterlockedDecrement(&m_nReferences);
        if (nLeft == 0)
            delete this;
        return nLeft;
    }

protected:
    virtual ~ComObject() = default;

    /// Runs the body of a method. The object outlives it, and no exception passes into the system.
    template <class Body>
    HRESULT Guarded(Body body)
    {
        HRESULT result = E_UNEXPECTED;
        AddRef();
        try
        {
            result = body();
        }
        catch (...)
        {
        }
        Release();
        return result;
    }

private:
    LONG m_nReferences = 1;
};

/// Data of one format in global memory.
inline FORMATETC GlobalFormat(CLIPFORMAT format)
{
    return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}
