#pragma once

#include <windows.h>

#include <initializer_list>
#include <stdexcept>
#include <vector>

/// A growing array with `int` indices. Elements are taken by value, whatever the second parameter says, so one of
/// the array's own may be added again and move-only ones may be kept.
template <class T, class Argument = const T&>
class CArray
{
public:
    CArray() = default;
    CArray(std::initializer_list<T> elements) : m_elements(elements) {}

    int GetSize() const { return static_cast<int>(m_elements.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_elements.empty(); }

    /// New elements are value-initialised.
    void SetSize(INT_PTR nNewSize) { m_elements.resize(nNewSize); }
    void RemoveAll() { m_elements = std::vector<T>(); }

    const T& GetAt(INT_PTR nIndex) const { return m_elements[nIndex]; }
    T& GetAt(INT_PTR nIndex) { return m_elements[nIndex]; }
    const T& operator[](INT_PTR nIndex) const { return m_elements[nIndex]; }
    T& operator[](INT_PTR nIndex) { return m_elements[nIndex]; }
    const T* GetData() const { return m_elements.data(); }
    T* GetData() { return m_elements.data(); }

    void SetAt(INT_PTR nIndex, T element) { m_elements[nIndex] = std::move(element); }

    /// Returns the index of the new element.
    int Add(T element)
    {
        m_elements.push_back(std::move(element));
        return GetUpperBound();
    }

    /// An index beyond the end grows the array up to it.
    void InsertAt(INT_PTR nIndex, T element)
    {
        GrowTo(nIndex);
        m_elements.insert(begin() + nIndex, std::move(element));
    }

    void InsertAt(INT_PTR nIndex, T element, INT_PTR nCount)
    {
        GrowTo(nIndex);
        m_elements.insert(begin() + nIndex, nCount, element);
    }

    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        if (nIndex < 0 || nCount < 0 || nIndex + nCount > GetSize())
            throw std::out_of_range("CArray::RemoveAt");
        m_elements.erase(begin() + nIndex, begin() + nIndex + nCount);
    }

    void Append(CArray other)
    {
        m_elements.insert(end(), std::make_move_iterator(other.begin()), std::make_move_iterator(other.end()));
    }

    void Copy(const CArray& other) { m_elements = other.m_elements; }

    auto begin() { return m_elements.begin(); }
    auto end() { return m_elements.end(); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

private:
    void GrowTo(INT_PTR nSize)
    {
        if (nSize < 0)
            throw std::out_of_range("CArray index");
        if (nSize > GetSize())
            SetSize(nSize);
    }

    std::vector<T> m_elements;
};
