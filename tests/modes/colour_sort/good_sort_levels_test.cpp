/*
 * Checks the colour sort level data: which level a calendar day picks, how a generated grid is
 * filled, how a colour id finds its item, and which levels a strict read turns away. The first
 * tests build models by hand and query them, while the last goes through FromJson, so its refusals
 * come at reading and not in play.
 */
#include <gmock/gmock.h>

#include "core/config/good_sort_config.h"
#include "core/engine.h"

namespace Qelv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

GoodSortLevelModel Day(int day, int row = 2, int col = 2) {
    GoodSortLevelModel level{.level = day, .row = row, .col = col};
    level.GenerateFullShelves();
    return level;
}

// Month 4 stands in both sets and day 3 twice in the first, so getting row 2, not 3 or 4, proves
// that list order settles both ties.
TEST(GoodSortLevelsTest, TheFirstSetListingAMonthAndItsFirstLevelOfTheDayArePlayed) {
    GoodSortLevelConfig levels;
    levels.dailyChallenges = {{.months = {1, 4}, .levels = {Day(3, 2, 2), Day(3, 3, 3), Day(5)}},
                              {.months = {4, 6}, .levels = {Day(3, 4, 4)}}};
    ASSERT_NE(levels.GetDailyLevel(4, 3), nullptr);
    EXPECT_EQ(levels.GetDailyLevel(4, 3)->row, 2) << "the first set, and its first level of day 3";
    EXPECT_EQ(levels.GetDailyLevel(6, 3)->row, 4);
    EXPECT_EQ(levels.GetDailyLevel(1, 4), nullptr) << "a day the set has no level for";
    EXPECT_EQ(levels.GetDailyLevel(2, 3), nullptr) << "a month no set lists";
}

TEST(GoodSortLevelsTest, TheFullGridLeavesOnlyItsLastCellFree) {
    EXPECT_THAT(Day(1, 2, 2).shelves, ElementsAre(1, 1, 1, 0));
    // 8 x 7 is 56 cells, less the free last one.
    EXPECT_EQ(Day(1, 8, 7).TotalShelves(), 55);
    EXPECT_EQ(GoodSortLevelModel{}.TotalShelves(), 0);
}

TEST(GoodSortLevelsTest, AColourPastThePaletteIsDrawnAtRandomAndAnUnknownOneIsNone) {
    GoodSortConfig config;
    config.goodSortItemConfigs = {{.id = 0}, {.id = 1}, {.id = 2}};
    EXPECT_EQ(config.GetItemConfig(1)->id, 1);
    // Id 7 lies past the three items and is drawn at random, so a single call would prove little.
    // Twenty draws must stay below 3, and below 2 where GetRandomItem is limited to two items.
    for (int i = 0; i < 20; ++i) EXPECT_LT(config.GetItemConfig(7)->id, 3);
    for (int i = 0; i < 20; ++i) EXPECT_LT(config.GetRandomItem(2)->id, 2);
    EXPECT_EQ(config.GetItemConfig(-1), nullptr);
}

TEST(GoodSortLevelsTest, LevelsThatCouldNotBePlayedAreRefusedAtLoad) {
    const auto load = [](const std::string& level) {
        return fmt::format(R"({{"levelConfig": {{"firstLevel": {}}}}})", level);
    };
    // Pairs a level with words its error must hold. A 2 x 2 grid needs four entries, a free cell
    // and at least two shelves, and three colours are too many for [1, 1, 1, 0].
    const std::pair<std::string, std::string> cases[] = {
        {R"({"level": 1, "row": 2, "col": 2, "shelves": [1, 1, 1]})", "one entry for each cell"},
        {R"({"level": 1, "row": 2, "col": 2, "shelves": [1, 1, 1, 1]})", "special shelf"},
        {R"({"level": 1, "row": 2, "col": 2, "shelves": [1, 0, 0, 0]})", "at least two shelves"},
        {R"({"level": 1, "row": 9, "col": 2, "shelves": []})", "row"},
        {R"({"level": 1, "row": 2, "col": 2, "wrongPercent": 1.5, "shelves": [1, 1, 1, 0]})", "wrongPercent"},
        {R"({"level": 1, "row": 2, "col": 2, "color": 3, "shelves": [1, 1, 1, 0]})", "more colours"},
    };
    for (const auto& [level, problem] : cases) {
        try {
            FromJson<GoodSortConfig>(load(level), ReadMode::Strict);
            ADD_FAILURE() << level;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(problem)) << level;
        }
    }
}

}  // namespace
}  // namespace Qelv
