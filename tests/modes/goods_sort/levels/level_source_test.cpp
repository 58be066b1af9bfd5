/*
 * Asks the shipped stuff mode tables for levels, goods and combo times, and pins the switch from
 * authored to generated levels. Levels are asked for by an index from 0, and the answer depends on
 * flags in Game that the tests set between calls. The fixture shares one config object with the
 * pooled GameConfig, so a row edited in a test shows in the next level asked for.
 */
#include "core/core.h"
#include "engine_test.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/levels/blind_mode_config.h"
#include "modes/goods_sort/levels/stuff_level_maker.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"

namespace Qelv {
namespace {

/// The shipped tables, with just enough of the game to ask them for levels.
class LevelSourceTest : public EngineTest, public Shared {
protected:
    void SetUp() override {
        Pool::Set(std::make_shared<Qelv::Game>());
        Pool::Set(std::make_shared<PlayerSecret>());
        Pool::Set(std::make_shared<GameConfig>());
        Config().stuffModeConfig = config;
        Node& node = Scene::Create("Board");
        // Switched off before the components are added, so the group and the level maker join an
        // inactive node.
        node.SetActive(false);
        auto& group = node.Add<Qelv::StuffModeGroup>();
        group.levelMaker = node.Add<StuffMode::StuffLevelMaker>();
        Pool::Set(&group);
    }

    StuffMode::StuffLevelData Level(int index) { return config->GetLevelDataByLevelIndex(index); }

    // GoogleTest builds a new fixture for each test, so this object and the rows edited in it are
    // not handed on to the next one.
    std::shared_ptr<StuffModeConfig> config = std::make_shared<StuffModeConfig>(StuffModeConfig::Load());
};

TEST_F(LevelSourceTest, AuthoredListLoopsAndSwapsOnce) {
    // Indices 100 to 149 play levels 50 to 99 and then start over, and -1 gets the last level.
    for (const auto& [index, level] : {std::pair{0, 1}, {99, 100}, {100, 50}, {149, 99}, {150, 50}, {-1, 100}}) {
        EXPECT_EQ(Level(index).level, level) << index;
    }
    Game().isDefaultLevelV2 = true;
    // Levels 24 and 36 trade places. Index 23 is asked twice because a swap repeated on each call
    // would put level 24 back.
    for (const auto& [index, level] : {std::pair{23, 36}, {23, 36}, {35, 24}, {46, 38}}) {
        EXPECT_EQ(Level(index).level, level) << index;
    }
}

TEST_F(LevelSourceTest, GeneratorTakesOverAndLoopsWithLessTime) {
    Game().isNewLevelStuffV10 = true;
    // Marked hard, with neither locks nor stacks.
    auto& first = config->LevelMakerConfig().levelMakerDatas[0];
    first.isHard = true;
    ASSERT_EQ(first.lockedShelf + first.tempShelf, 0);
    EXPECT_EQ(Level(9).level, 10);
    EXPECT_FALSE(Level(10).itemsInLayerDatas.empty());
    // Index 110 comes back to the row of index 60. The repeat costs no time until the V5 flag is
    // set, which takes 30 off.
    const int time = Level(60).time;
    EXPECT_EQ(Level(110).time, time);
    EXPECT_FALSE(Level(10).isHardLevel()) << "a level is hard by its locks and stacks";

    Game().isNewLevelStuffV5 = true;
    EXPECT_EQ(Level(110).time, time - 30);
    EXPECT_TRUE(Level(10).isHardLevel()) << "a level is hard by its row's mark";

    // The row has no stack to hold these three goods, so the deal is refused and level 100 is
    // played instead.
    first.itemTemp = 3;
    EXPECT_EQ(Level(10).level, 100) << "a deal that loses goods falls back";
}

TEST_F(LevelSourceTest, LayoutsTakeTurnsButARepeatedRowKeepsItsOwn) {
    Game().isNewLevelStuffV10 = true;
    auto& set = config->LevelMakerConfig();
    set.levelMakerDatas.clear();
    for (int row = 1; row <= 4; ++row)
        set.levelMakerDatas.push_back({.index = row, .itemsTripleGroup = 20, .normalShelf = 7});
    set.shelfLayoutData = {{7, "1,1,1,1,1,1,1", " ", "0,1,1,1,1,1,1,1"}};
    set.customLayoutData = {{3, "0,0,1,1,1,1,1,1,1"}};
    std::vector<int> firstCells;
    // The cell of the first shelf tells the layouts apart: 0 and 1 for the two that take turns,
    // with the blank one skipped, and 2 for the layout of row 3. Row 4 gets 1, so row 3 used up a
    // turn, while asking for index 11 twice did not.
    for (int index : {10, 11, 11, 12, 13}) firstCells.push_back(Level(index).itemsInLayerDatas.begin()->first);
    EXPECT_THAT(firstCells, testing::ElementsAre(0, 1, 1, 2, 1));
}

TEST_F(LevelSourceTest, GoodsOpenTierByTierAndEachHasAGlow) {
    const std::tuple<int, bool, std::size_t> cases[] = {
        {18, true, 48}, {19, false, 52}, {79, false, 68}, {79, true, 72}, {349, true, 96}};
    for (const auto& [level, addsNew, open] : cases) {
        PlayerData().levelStuff = level;
        Game().isAddNewItem = addsNew;
        EXPECT_EQ(config->ItemSprites().size(), open) << level;
        // The cases with 48 and 68 goods open are the two whose level opens nothing new.
        EXPECT_EQ(config->GetUnlockItems(level) != nullptr, open != 48 && open != 68) << level;
    }
    // Runs in the state the last case left, with 96 goods open.
    for (Sprite good : config->ItemSprites()) EXPECT_TRUE(config->GetGlowSrpite(good)) << good.Name();
    EXPECT_EQ(config->itemSprites.at(config->IndexSpriteLuckyWheel()), config->ItemSpriteLuckyWheel);
}

TEST_F(LevelSourceTest, ComboRowsAreClampedAndBorrowWords) {
    std::string text;
    Sprite picture;
    // Neither the blank row nor the RANDOM one has words to lend, so the last row can borrow only
    // from the second.
    config->comboDatas = {{1, 20, " "}, {2, 15, "Nice!"}, {3, 7, "RANDOM"}};
    EXPECT_EQ(config->GetComboTime(0, text, picture), 20);
    EXPECT_EQ(config->GetComboTime(99, text, picture), 7);
    EXPECT_EQ(text, "Nice!");
    config->comboDatas.clear();
    EXPECT_GT(config->GetComboTime(1, text, picture), 0);
}

TEST_F(LevelSourceTest, CalendarKnowsOnlyRealDates) {
    const auto calendar = BlindModeConfig::Load();
    // February 29 is accepted, as no year is given to rule it out.
    EXPECT_TRUE(calendar.GetIdsByMonth(2, 29));
    for (const auto& [month, day] : {std::pair{13, 1}, {0, 1}, {2, 30}, {1, 0}}) {
        EXPECT_FALSE(calendar.GetIdsByMonth(month, day) || calendar.GetLayoutDataByMonth(month, day));
    }
}

}  // namespace
}  // namespace Qelv
