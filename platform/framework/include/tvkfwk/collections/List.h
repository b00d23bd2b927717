#pragma once

#include <tvkfwk/collections/Position.h>

#include <list>
#include <utility>

/// A doubly linked list, walked by POSITION or by range-for. Elements are taken by value, whatever the second
/// parameter says. GetNext steps on before the caller sees the element, so that one may be removed during a walk.
template <class T, class Argument = const T&>
class CList
{
    struct Node
    {
        T value;
        typename std::list<Node>::iterator self;
    };
    using Link = typename std::list<Node>::iterator;

    static Link LinkOf(POSITION pos) { return reinterpret_cast<Node*>(pos)->self; }
    static T& ValueOf(POSITION pos) { return LinkOf(pos)->value; }
    POSITION After(POSITION pos) const { return PositionOf(std::next(LinkOf(pos))); }
    POSITION Before(POSITION pos) const { return PositionBefore(LinkOf(pos)); }

public:
    using iterator = PositionIterator<CList, T, &CList::ValueOf, &CList::After>;
    using const_iterator = PositionIterator<CList, const T, &CList::ValueOf, &CList::After>;

    CList() = default;
    CList(CList&&) = default;
    CList& operator=(CList&&) = default;

    int GetCount() const { return static_cast<int>(m_nodes.size()); }
    bool IsEmpty() const { return m_nodes.empty(); }

    T& GetHead() { return m_nodes.front().value; }
    T& GetTail() { return m_nodes.back().value; }
    const T& GetHead() const { return m_nodes.front().value; }
    const T& GetTail() const { return m_nodes.back().value; }

    POSITION GetHeadPosition() const { return PositionOf(m_nodes.begin()); }

    /// These return the element at `pos`, and move `pos` on.
    T& GetNext(POSITION& pos) { return ValueOf(std::exchange(pos, After(pos))); }
    T& GetPrev(POSITION& pos) { return ValueOf(std::exchange(pos, Before(pos))); }
    const T& GetNext(POSITION& pos) const { return ValueOf(std::exchange(pos, After(pos))); }
    const T& GetPrev(POSITION& pos) const { return ValueOf(std::exchange(pos, Before(pos))); }

    T& GetAt(POSITION pos) { return ValueOf(pos); }
    const T& GetAt(POSITION pos) const { return ValueOf(pos); }
    void SetAt(POSITION pos, T value) { ValueOf(pos) = std::move(value); }

    POSITION AddHead(T value) { return Insert(m_nodes.begin(), std::move(value)); }
    POSITION AddTail(T value) { return Insert(m_nodes.end(), std::move(value)); }

    T RemoveHead() { return Take(GetHeadPosition()); }
    void RemoveAt(POSITION pos) { m_nodes.erase(LinkOf(pos)); }
    void RemoveAll() { m_nodes.clear(); }

    /// The first equal element, behind `startAfter` when that is given; null when there is none.
    POSITION Find(const T& value, POSITION startAfter = nullptr) const
    {
        POSITION pos = startAfter ? After(startAfter) : GetHeadPosition();
        while (pos && !(ValueOf(pos) == value))
            pos = After(pos);
        return pos;
    }

    iterator begin() { return {this, GetHeadPosition()}; }
    iterator end() { return {}; }
    const_iterator begin() const { return {this, GetHeadPosition()}; }
    const_iterator end() const { return {}; }

private:
    using ConstLink = typename std::list<Node>::const_iterator;

    POSITION PositionOf(ConstLink link) const
    {
        return link == m_nodes.end() ? nullptr : reinterpret_cast<POSITION>(&*link->self);
    }

    POSITION PositionBefore(ConstLink link) const
    {
        return link == m_nodes.begin() ? nullptr : PositionOf(std::prev(link));
    }

    POSITION Insert(Link before, T value)
    {
        const Link link = m_nodes.insert(before, Node{std::move(value), {}});
        link->self = link;
        return PositionOf(link);
    }

    T Take(POSITION pos)
    {
        T value = std::move(ValueOf(pos));
        RemoveAt(pos);
        return value;
    }

    std::list<Node> m_nodes;
};
