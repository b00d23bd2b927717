#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>

/// A place in a list or a map, valid until that element is removed. Null stands behind the last element.
using POSITION = struct OpaquePosition*;

/// Walks a collection by its positions, for range-for and the algorithms.
template <class Collection, class Element, auto Access, auto Advance>
class PositionIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Element>;
    using difference_type = std::ptrdiff_t;
    using pointer = Element*;
    using reference = Element&;

    PositionIterator() = default;
    PositionIterator(const Collection* pCollection, POSITION pos) : m_pCollection(pCollection), m_pos(pos) {}

    Element& operator*() const { return Access(m_pos); }
    Element* operator->() const { return &Access(m_pos); }
    bool operator==(const PositionIterator& other) const { return m_pos == other.m_pos; }

    PositionIterator& operator++()
    {
        m_pos = (m_pCollection->*Advance)(m_pos);
        return *this;
    }

    PositionIterator operator++(int)
    {
        const PositionIterator before = *this;
        ++*this;
        return before;
    }

private:
    const Collection* m_pCollection = nullptr;
    POSITION m_pos = nullptr;
};
