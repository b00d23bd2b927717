#pragma once

#include <tvkfwk/collections/Position.h>
#include <tvkfwk/strings/String.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

/// The number whose remainder by the bucket count is a key's bucket.
template <class Key>
UINT HashKey(const Key& key)
{
    if constexpr (std::is_same_v<Key, CString>)
    {
        UINT hash = 0;
        for (const char ch : key.View())
            hash = hash * 33 + ch;
        return hash;
    }
    else if constexpr (std::is_pointer_v<Key>)
        return static_cast<UINT>(reinterpret_cast<UINT_PTR>(key) / 16);
    else
        return static_cast<UINT>(key) / 16;
}

/// A hash map whose order is fixed, because files and lists are written in it: the buckets upwards, and the newest
/// entry of a bucket first. Range-for gives pairs of key and value. Entries never move, and GetNextAssoc steps on
/// before the caller sees an entry, so that one may be removed during a walk. The two argument types are not used.
template <class Key, class KeyArgument, class Value, class ValueArgument>
class CMap
{
public:
    using Entry = std::pair<const Key, Value>;

private:
    /// The newest entry is at the back.
    using Bucket = std::vector<std::unique_ptr<Entry>>;

    static Entry& EntryOf(POSITION pos) { return *reinterpret_cast<Entry*>(pos); }
    static POSITION PositionOf(const std::unique_ptr<Entry>& entry) { return reinterpret_cast<POSITION>(entry.get()); }

    POSITION After(POSITION pos) const
    {
        const Key& key = EntryOf(pos).first;
        const size_t nBucket = BucketOf(key);
        const auto entry = FindIn(m_buckets[nBucket], key);
        return entry == m_buckets[nBucket].begin() ? FirstFrom(nBucket + 1) : PositionOf(*std::prev(entry));
    }

public:
    using iterator = PositionIterator<CMap, Entry, &CMap::EntryOf, &CMap::After>;
    using const_iterator = PositionIterator<CMap, const Entry, &CMap::EntryOf, &CMap::After>;

    CMap() = default;
    CMap(CMap&& other) noexcept { Swap(other); }
    CMap& operator=(CMap&& other) noexcept
    {
        CMap(std::move(other)).Swap(*this);
        return *this;
    }

    int GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    /// The value of `key`, or null.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const
    {
        if (IsEmpty())
            return nullptr;
        const Bucket& bucket = m_buckets[BucketOf(key)];
        const auto entry = FindIn(bucket, key);
        return entry == bucket.end() ? nullptr : &(*entry)->second;
    }

    /// Leaves `rValue` alone when the key is missing.
    BOOL Lookup(const Key& key, Value& rValue) const
    {
        const Value* pValue = Find(key);
        if (pValue)
            rValue = *pValue;
        return pValue != nullptr;
    }

    /// Adds a value-initialised entry when the key is missing.
    Value& operator[](const Key& key)
    {
        if (Value* pValue = Find(key))
            return *pValue;
        m_buckets.resize(m_nBuckets);
        auto pEntry = std::make_unique<Entry>(std::piecewise_construct, std::forward_as_tuple(key), std::tuple());
        Entry& entry = *m_buckets[BucketOf(key)].emplace_back(std::move(pEntry));
        ++m_nCount;
        return entry.second;
    }

    /// A key that is there already keeps its place in the order.
    void SetAt(const Key& key, Value value) { (*this)[key] = std::move(value); }

    BOOL RemoveKey(const Key& key)
    {
        if (!Find(key))
            return FALSE;
        Bucket& bucket = m_buckets[BucketOf(key)];
        const auto entry = FindIn(bucket, key);

        // The value dies last, when the map is in order again: its destructor may look here.
        const std::unique_ptr<Entry> removed = std::move(*entry);
        bucket.erase(entry);
        if (--m_nCount == 0)
            RemoveAll();
        return TRUE;
    }

    void RemoveAll()
    {
        m_nCount = 0;
        const std::vector<Bucket> removed = std::exchange(m_buckets, std::vector<Bucket>());
    }

    POSITION GetStartPosition() const { return FirstFrom(0); }

    /// GetNextAssoc for values that cannot be copied.
    const Entry& GetNextEntry(POSITION& pos) const { return EntryOf(std::exchange(pos, After(pos))); }

    void GetNextAssoc(POSITION& pos, Key& rKey, Value& rValue) const
    {
        const Entry& entry = GetNextEntry(pos);
        rKey = entry.first;
        rValue = entry.second;
    }

    iterator begin() { return {this, GetStartPosition()}; }
    iterator end() { return {}; }
    const_iterator begin() const { return {this, GetStartPosition()}; }
    const_iterator end() const { return {}; }

private:
    static constexpr UINT defaultBuckets = 17;

    size_t BucketOf(const Key& key) const { return HashKey(key) % m_nBuckets; }

    static auto FindIn(auto& bucket, const Key& key)
    {
        return std::find_if(bucket.begin(), bucket.end(), [&](const auto& entry) { return entry->first == key; });
    }

    POSITION FirstFrom(size_t nBucket) const
    {
        for (; nBucket < m_buckets.size(); ++nBucket)
        {
            if (!m_buckets[nBucket].empty())
                return PositionOf(m_buckets[nBucket].back());
        }
        return nullptr;
    }

    void Swap(CMap& other) noexcept
    {
        m_buckets.swap(other.m_buckets);
        std::swap(m_nBuckets, other.m_nBuckets);
        std::swap(m_nCount, other.m_nCount);
    }

    std::vector<Bucket> m_buckets;
    UINT m_nBuckets = defaultBuckets;
    int m_nCount = 0;
};

/// A CMap without the argument types.
template <class Key, class Value>
using CMapOf = CMap<Key, const Key&, Value, const Value&>;
