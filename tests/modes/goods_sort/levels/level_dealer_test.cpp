/*
 * Deals generated levels from a row of numbers and a shelf layout, then checks the goods that land
 * on shelves, locks and stacks. Deal returns a board with a code for each cell, and
 * itemsInLayerDatas, which pairs a cell with its slots: three to a layer, back to front, 0 for an
 * empty slot. Draws that are not fixed come from the shared engine::Random, which some tests seed
 * to get the same deal back. StartsDead and TurnOf are tested on hand-made data.
 */
#include "modes/goods_sort/levels/level_dealer.h"

#include "engine/base/random.h"
#include "engine_test.h"

namespace Qelv::StuffMode {
namespace {

using testing::ElementsAre;

constexpr const char* kSevenShelves = "0,0,0,2,1,2,1,1,1,1,1,1,0,2,0,0,0,0";
// Nineteen entries for a board of 18 cells, as x takes no cell. The nine 1s match the seven normal
// and two locked shelves asked for below.
constexpr const char* kNineShelves = "0,0,0, 2,1,2, 1,1,1, 1,1,1, 1,0,1, x,0,0,0";

class LevelDealerTest : public engine::EngineTest {
protected:
    /// The slots and the goods of each shelf of one sort.
    static std::vector<std::pair<int, int>> Sizes(const StuffLevelData& level, CellCode code) {
        std::vector<std::pair<int, int>> sizes;
        for (const auto& [cell, goods] : level.itemsInLayerDatas) {
            if (level.board[cell] == code)
                sizes.emplace_back(goods.size(), goods.size() - std::ranges::count(goods, 0));
        }
        return sizes;
    }
};

TEST_F(LevelDealerTest, DealsThreeOfEachKindWithRoomOnEveryLayer) {
    for (int seed = 0; seed < 5; ++seed) {
        engine::Random::Seed(seed);
        // Twenty kinds of three are 60 goods in 7 x 12 = 84 slots, which leaves 24 slots free.
        const auto level = LevelDealer({.itemsTripleGroup = 20, .normalShelf = 7}).Deal(kSevenShelves);
        std::map<int, int> counts;
        std::array<int, 4> room{};
        for (const auto& [cell, goods] : level.itemsInLayerDatas) {
            ASSERT_EQ(goods.size(), 12u);
            // Slots 0 to 2 are layer 0, the back one. The conditional yields a reference, so the
            // one ++ counts either a good of its kind or a free slot of its layer.
            for (int slot = 0; slot < 12; ++slot) ++(goods[slot] ? counts[goods[slot]] : room[slot / 3]);
        }
        EXPECT_THAT(counts, testing::AllOf(testing::SizeIs(20), testing::Each(testing::Pair(testing::_, 3))));
        // The back layer is left out of the check. It has what the other three leave of the 24
        // free slots, so between 3 and 12.
        for (int layer = 1; layer < 4; ++layer) EXPECT_TRUE(room[layer] >= 4 && room[layer] <= 7) << room[layer];
        EXPECT_EQ(std::ranges::count(level.board, CellStack), 0);
    }
}

TEST_F(LevelDealerTest, SharesGoodsAmongLocksAndStacks) {
    using Size = std::pair<int, int>;
    StuffLevelMakerData row{
        .itemsTripleGroup = 24, .itemTemp = 7, .itemLocked = 7, .normalShelf = 7, .lockedShelf = 2, .tempShelf = 3};
    const auto level = LevelDealer(row).Deal(kNineShelves);
    EXPECT_EQ(level.board.size(), 18u);
    // Seven locked goods split into 4 and 3 on locks of six slots. Stacks have no spare slots, and
    // their seven goods split into 2, 2 and 3.
    EXPECT_THAT(Sizes(level, CellLocked), ElementsAre(Size(6, 4), Size(6, 3)));
    EXPECT_THAT(Sizes(level, CellStack), ElementsAre(Size(2, 2), Size(2, 2), Size(3, 3)));

    row.tempShelf = 1;
    EXPECT_THAT(Sizes(LevelDealer(row).Deal(kNineShelves), CellStack), ElementsAre(Size(7, 7)));
}

TEST_F(LevelDealerTest, FixedLevelsFallTheSameWay) {
    // Nothing is seeded between two calls, so a fixed deal must not depend on where the shared
    // generator stands, while a free one goes on from there and differs.
    const auto deal = [](bool isFixed) {
        return LevelDealer({.index = 5, .itemsTripleGroup = 20}, isFixed).Deal(kSevenShelves).itemsInLayerDatas;
    };
    EXPECT_EQ(deal(true), deal(true));
    EXPECT_NE(deal(false), deal(false));
}

TEST_F(LevelDealerTest, RefusesWhatCannotBeDealtWhole) {
    // The first two rows ask for three goods on stacks or locks but name no such shelf. The last
    // has 2 x 3 = 6 goods for seven shelves, too few for one on each.
    const std::tuple<const char*, StuffLevelMakerData, const char*> cases[] = {
        {"goods for stacks, and no stack", {.itemsTripleGroup = 21, .itemTemp = 3}, kSevenShelves},
        {"goods for locks, and no lock", {.itemsTripleGroup = 21, .itemLocked = 3}, kSevenShelves},
        {"the last lock overflows",
         {.itemsTripleGroup = 20, .itemLocked = 10, .lockedShelf = 4},
         "1,1,1,1,1,1,1,1,1,1,1"},
        {"two shelves", {.itemsTripleGroup = 6}, "1,1,0"},
        {"more locks than shelves", {.itemsTripleGroup = 20, .lockedShelf = 8}, kSevenShelves},
        {"too few goods to seed a layer", {.itemsTripleGroup = 2}, kSevenShelves},
    };
    for (const auto& [name, row, layout] : cases) EXPECT_ANY_THROW(LevelDealer(row).Deal(layout)) << name;
}

TEST_F(LevelDealerTest, ADealWithNowhereToDropIsDealtAgain) {
    // Two of the three rows move, so that the shelves left standing often start with full fronts.
    const StuffLevelMakerData row{.index = 4, .itemsTripleGroup = 20, .normalShelf = 9, .movingShelf = "R_2_3"};
    const char* layout = "1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0";
    for (bool isFixed : {false, true}) {
        for (int seed = 0; seed < 100; ++seed) {
            engine::Random::Seed(seed);
            const StuffLevelData level = LevelDealer(row, isFixed).Deal(layout);
            ASSERT_FALSE(LevelDealer::StartsDead(level)) << seed;
            // The first deal, with its possible retries, has used up random numbers. Seeding again
            // shows that the retries repeat too, and not just the first attempt.
            engine::Random::Seed(seed);
            EXPECT_EQ(LevelDealer(row, isFixed).Deal(layout).itemsInLayerDatas, level.itemsInLayerDatas) << seed;
        }
    }
}

// Rows are three cells wide, so R_2 moves cell 3 alone and C_1 moves both cells. Room counts only
// at the front of a normal shelf that stands still. A bare front is dropped when goods lie behind
// it: {1, 2, 3, 0, 0, 0} ends in a full 1, 2, 3. The fourth slot of {1, 2, 3, 0} makes no layer,
// so its 0 gives no room.
TEST_F(LevelDealerTest, TellsABoardWithNowhereToDrop) {
    // Cells 0 and 3, the first of rows 1 and 2, with their goods from the back layer to the front.
    const std::tuple<const char*, std::vector<int>, std::vector<int>, CellCode, const char*, bool> cases[] = {
        {"room on a shelf that stands", {1, 2, 3, 4, 5, 0}, {1, 2, 3}, CellNormal, "R_2", false},
        {"room only on a moving row", {1, 2, 3}, {1, 2, 0}, CellNormal, "R_2", true},
        {"room only on a moving column", {1, 2, 0}, {1, 2, 0}, CellNormal, "C_1", true},
        {"a bare front falls away", {1, 2, 3, 0, 0, 0}, {4, 5, 6}, CellNormal, "", true},
        {"a shelf with nothing on it", {0, 0, 0}, {4, 5, 6}, CellNormal, "", false},
        {"room only on a lock", {1, 2, 3}, {1, 0, 0}, CellLocked, "", true},
        {"room only on a stack", {1, 2, 3}, {0}, CellStack, "", true},
        {"a part layer is no layer", {1, 2, 3, 0}, {1, 2, 3}, CellNormal, "", true},
    };
    for (const auto& [name, first, second, code, lines, isDead] : cases) {
        const StuffLevelData level{.board = {CellNormal, CellNone, CellNone, code, CellNone, CellNone},
                                   .movingShelf = lines,
                                   .itemsInLayerDatas = {{0, first}, {3, second}}};
        EXPECT_EQ(LevelDealer::StartsDead(level), isDead) << name;
    }
}

TEST_F(LevelDealerTest, RowsLoop) {
    const StuffLevelMakerConfig set{.levelStartChange = 11, .levelLoopStart = 101, .levelLoopStartValue = 51};
    // Indices count from 0: index 10 is level 11 and plays row 1, so the row is index - 9 up to
    // row 100. Index 110 would be row 101 and goes back to 51, 159 reaches 100 again, and 160 is
    // at 51 once more.
    for (const auto& [index, row] : {std::pair{10, 1}, {109, 100}, {110, 51}, {159, 100}, {160, 51}}) {
        EXPECT_EQ(set.TurnOf(index).row, row) << index;
        EXPECT_EQ(set.TurnOf(index).hasLooped, index >= 110) << index;
    }
}

}  // namespace
}  // namespace Qelv::StuffMode
