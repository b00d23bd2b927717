#include <gmock/gmock.h>
#include <tvkui/core/CustomizeMgr.h>

namespace
{
struct Mapped
{
    UINT nNewID;
    UINT nReplacementID;
    bool bChanged;
    bool operator==(const Mapped&) const = default;
};

Mapped Map(const WCustomizeMgr& manager, int nFromVersion, UINT nID)
{
    Mapped result{.nNewID = 999, .nReplacementID = 999};
    result.bChanged = manager.MapCommand(nFromVersion, nID, result.nNewID, &result.nReplacementID);
    return result;
}
} // namespace

TEST(Versions, StoredNumbersDependOnTheKindOfFile)
{
    const std::pair<UINT, std::array<int, 8>> numberings[] = {
        {1, {5, 12, 20, 30, 100, 200, 300, 402}},
        {2, {3, 6, 9, 12, 100, 200, 300, 402}},
        {4, {-1, -1, 2, 4, 100, 200, 300, 402}},
        {6, {3, 6, 9, 12, 100, 200, 300, 402}},
    };
    for (const auto& [nKind, numbers] : numberings)
    {
        for (int nVersion = 0; nVersion < 8; ++nVersion)
        {
            EXPECT_EQ(WCustomizeMgr::GetModuleVersion(nVersion, nKind), numbers[nVersion]);
            EXPECT_EQ(WCustomizeMgr::GetPlxUIVersion(numbers[nVersion], nKind), numbers[nVersion] < 0 ? -1 : nVersion);
        }
    }

    for (const auto& [nVersion, nKind] : {std::pair{-1, 1}, {8, 1}, {7, 8}})
        EXPECT_EQ(WCustomizeMgr::GetModuleVersion(nVersion, nKind), -1);
    for (const auto& [nStored, nKind] : {std::pair{3, 3}, {401, 1}, {5, 8}})
        EXPECT_FALSE(WCustomizeMgr::IsMajorVersion(nStored, nKind));
    EXPECT_EQ(WCustomizeMgr::GetPlxUIVersion(402, 8), 7);
}

TEST(Versions, CommandsAreCarriedThroughEveryLaterVersionAboveTheFloor)
{
    const CmdUpgradeMapEntry fifth[] = {{100, 110, 0}, {101, 111, 0}, {102, 0, 120},
                                        {103, 0, 121}, {104, 104, 0}, {50, 51, 0}};
    const CmdUpgradeMapEntry sixth[] = {{110, 0, 0}, {111, 101, 0}, {120, 130, 0}, {121, 131, 141}};
    WCustomizeMgr manager;
    manager.AddVersionInformation(5, 0, 0, 0, 0, fifth, std::size(fifth));
    manager.AddVersionInformation(6, 0, 0, 0, 0, sixth, std::size(sixth));

    EXPECT_EQ(Map(manager, 4, 100), (Mapped{0, 0, true}));
    EXPECT_EQ(Map(manager, 5, 100), (Mapped{100, 0, false})) << "a version's own map is not applied to it";
    EXPECT_EQ(Map(manager, 4, 101), (Mapped{101, 0, true})) << "there and back again";
    EXPECT_EQ(Map(manager, 4, 102), (Mapped{0, 130, true})) << "the replacement is renumbered";
    EXPECT_EQ(Map(manager, 4, 103), (Mapped{0, 141, true})) << "the replacement is replaced";
    EXPECT_EQ(Map(manager, 4, 104), (Mapped{104, 0, false}));
    EXPECT_EQ(Map(manager, 4, 50), (Mapped{50, 0, false})) << "an entry out of order is not found";

    manager.SetCompatibleVersionRange(5);
    EXPECT_EQ(Map(manager, 4, 100), (Mapped{100, 0, false}));
    EXPECT_EQ(Map(manager, 4, 111), (Mapped{101, 0, true}));
}

TEST(Versions, ADefaultServesTheLaterVersionsThatHaveNone)
{
    WCustomizeMgr manager;
    EXPECT_TRUE(manager.AddVersionInformation(5, 51, 52, 53, 54));
    EXPECT_TRUE(manager.AddVersionInformation(7, 0, 72, 0, 0));
    for (const int nVersion : {-1, 5, 8})
        EXPECT_FALSE(manager.AddVersionInformation(nVersion, 1, 1, 1, 1));

    const auto defaultsOf = [&](int nVersion) {
        std::array<UINT, 4> ids{9, 9, 9, 9};
        const int nFound = manager.GetToolBarResID(nVersion, ids[0]) + manager.GetMenuResID(nVersion, ids[1]) +
                           manager.GetStatusResID(nVersion, ids[2]) + manager.GetShortCutKeyResID(nVersion, ids[3]);
        EXPECT_EQ(nFound, 4 - std::ranges::count(ids, 0u));
        return ids;
    };
    EXPECT_THAT(defaultsOf(7), testing::ElementsAre(51, 72, 53, 54));
    EXPECT_THAT(defaultsOf(4), testing::Each(0));
    manager.SetCompatibleVersionRange(5);
    EXPECT_THAT(defaultsOf(7), testing::ElementsAre(0, 72, 0, 0));
}

TEST(ApplicationModes, ARangeIncludesBothEnds)
{
    WCustomizeMgr manager;
    UINT* pModes = nullptr;
    int nCount = 0;
    manager.GetApplicationModes(pModes, nCount);
    EXPECT_EQ(nCount, -1);

    manager.RegisterApplicationModes(4, 6);
    manager.GetApplicationModes(pModes, nCount);
    EXPECT_THAT(std::vector(pModes, pModes + nCount), testing::ElementsAre(4, 5, 6));
}
