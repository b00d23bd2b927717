/*
 * Pins down the order in which the collections are walked and what stays valid while they change.
 * KeysOf and ElementsOf copy a collection in its own order, so the comparisons fail on a changed
 * order as well as on wrong contents.
 */
#include <gmock/gmock.h>
#include <tvkfwk/collections/Array.h>
#include <tvkfwk/collections/List.h>
#include <tvkfwk/collections/Map.h>

using testing::ElementsAre;

namespace
{
using NumberMap = CMap<UINT, UINT, int, int>;

std::vector<UINT> KeysOf(const NumberMap& map)
{
    std::vector<UINT> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

std::vector<int> ElementsOf(const auto& collection)
{
    return {collection.begin(), collection.end()};
}
} // namespace

TEST(Map, WalksItsBucketsUpwardsAndTheNewestOfABucketFirst)
{
    // 272 is 17 times 16, so it shares the first bucket with 0 to 15.
    NumberMap map;
    // A key's bucket is its value divided by 16, modulo 17. So 1, 272 and 3 share bucket 0 and
    // come out newest first, then 16, 32 and 271 follow from buckets 1, 2 and 16.
    for (const UINT key : {32, 1, 16, 272, 3, 271})
        map[key] = 0;
    EXPECT_THAT(KeysOf(map), ElementsAre(3, 272, 1, 16, 32, 271));

    // Setting an existing key keeps its place, while removing and adding one again makes it the
    // newest of its bucket.
    map.SetAt(1, 5);
    map.RemoveKey(272);
    map[272] = 0;
    EXPECT_THAT(KeysOf(map), ElementsAre(272, 3, 1, 16, 32, 271));
}

TEST(Map, EntriesMayBeRemovedDuringAWalk)
{
    NumberMap map;
    for (const UINT key : {1, 2, 3, 40})
        map[key] = key;

    std::vector<int> values;
    for (POSITION pos = map.GetStartPosition(); pos;)
    {
        UINT key = 0;
        // pos already refers to the following entry when this returns, so the entry just read may
        // be removed.
        map.GetNextAssoc(pos, key, values.emplace_back());
        EXPECT_TRUE(map.RemoveKey(key));
    }
    EXPECT_THAT(values, ElementsAre(3, 2, 1, 40));
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_FALSE(map.RemoveKey(1));
}

TEST(List, PositionsSurviveChangesAroundThem)
{
    CList<int> list;
    const POSITION two = list.AddTail(2);
    list.AddHead(1);
    list.AddTail(3);
    const POSITION four = list.AddTail(4);
    EXPECT_THAT(ElementsOf(list), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(list.Find(4), four);
    // The search starts at the given position and goes towards the tail, so the 1 before it is not
    // found.
    EXPECT_EQ(list.Find(1, two), nullptr);

    list.RemoveAt(two);
    EXPECT_EQ(list.RemoveHead(), 1);
    POSITION pos = four;
    // Returns the element at pos and then steps back. With 1 and 2 removed, 3 is the head, so the
    // second call leaves pos null.
    EXPECT_EQ(list.GetPrev(pos), 4);
    EXPECT_EQ(list.GetPrev(pos), 3);
    EXPECT_EQ(pos, nullptr);
}

TEST(Array, GrowsToAnIndexBeyondItsEndAndRefusesToRemoveWhatIsNotThere)
{
    CArray<int> array{1};
    array.InsertAt(2, 7);
    // The inserted value lies in the array that grows, so it must be copied before the storage
    // moves. Index 3 is filled with 0, as index 1 was above.
    array.InsertAt(4, array[2]);
    EXPECT_THAT(ElementsOf(array), ElementsAre(1, 0, 7, 0, 7));
    // Only one element is left from index 4 on, so removing two is refused.
    EXPECT_THROW(array.RemoveAt(4, 2), std::out_of_range);
}
