/*
 * Plays small hand-made boards and checks how shelves take, give, refuse and reveal goods, and how
 * the board fits the window. A case sets its flags, builds the board with Play() or StartLevel(),
 * moves goods by pixel, and reads the shelves back. Flags come first because the board is built by
 * them. A cell plan lists goods in layers of three from the back to the front, with 0 for an empty
 * slot, so the last three numbers are what the player sees first.
 */
#include <set>

#include "board_test.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "modes/goods_sort/board/board_geometry.h"
#include "modes/goods_sort/board/stuff_moving_shelf_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/shelves/stuff_container_empty.h"
#include "modes/goods_sort/shelves/stuff_container_type2.h"

namespace Qelv {
namespace {

using namespace StuffMode;
using testing::ElementsAre;
using ShelvesTest = BoardTest;

TEST_F(ShelvesTest, AGoodFollowsTheFingerAndTakesTheNearestFreeSlot) {
    // Shelf 0 shows 1, 0, 0 with 2, 2, 3 behind it. Shelf 2 is full, for the refusal below.
    Play({{{2, 2, 3, 1, 0, 0}}, {{0, 0, 2}}, {{1, 3, 1}}, {{3, 0, 0}}});
    const Ref<StuffItem> good = Shelf(0).ItemLayerCurrent()[0];
    game->Press(SlotPixel(Shelf(0), 0));
    game->MoveTo(SlotPixel(Shelf(1), 2));
    EXPECT_NEAR(good->node().Position().x, Shelf(1).ItemPositions()[2]->Position().x, 0.01f);

    game->Release(SlotPixel(Shelf(1), 2));
    // The finger was over slot 2, which already holds a 2, so the good lands in slot 1, the
    // nearest free one.
    EXPECT_THAT(Front(Shelf(1)), ElementsAre(0, 1, 2));
    EXPECT_THAT(Front(Shelf(0)), ElementsAre(2, 2, 3)) << "the layer behind comes forward";

    game->Wait(0.5f);
    // Read after the wait, when the good has come to rest; a refused drag must bring it back to
    // this place.
    const Vec3 home = good->node().Position();
    Drag(1, 1, 2, 1);
    game->Wait(1);
    EXPECT_THAT(Front(Shelf(1)), ElementsAre(0, 1, 2)) << "a full shelf refuses it";
    EXPECT_NEAR(good->node().Position().x, home.x, 0.01f);
    EXPECT_FALSE(Board().HoldingItem);
}

/// Where a good's picture lies on the board.
Rect PictureArea(const StuffItem& good) {
    const Rect local = good.m_spriteRender->LocalBounds();
    const Node& picture = good.m_spriteRender->node();
    // Two opposite corners describe the whole area only as long as the picture isn't rotated.
    const Vec3 low = picture.ToWorld({local.min, 0}), high = picture.ToWorld({local.max, 0});
    return {{low.x, low.y}, {high.x, high.y}};
}

// Every picture, in every slot: a good keeps within its slot, and one behind stands smaller, higher and darker than
// the one in front of it, so that it shows, and not so small or dark that its shape and colour are lost.
TEST_F(ShelvesTest, EveryGoodKeepsToItsSlotAndTheOneBehindShowsAboveTheFront) {
    Play({{{1, 2, 3, 4, 5, 6}}, Sets(1, 7)});
    const StuffContainer& shelf = Shelf(0);
    const auto& slots = shelf.ItemPositions();
    // Half the distance between neighbouring slots is the room a picture has on either side of its
    // slot's middle.
    const float half = (slots[1]->Position().x - slots[0]->Position().x) / 2;
    for (const Sprite picture : Shared::Config().stuffModeConfig->AllItemSprites()) {
        for (int slot = 0; slot < kSetSize; ++slot) {
            StuffItem& front = *shelf.ItemLayerCurrent().at(slot);
            StuffItem& behind = *shelf.m_itemLayerNext.at(slot);
            // Both layers get the same picture, so the ratios below measure the layer's scale and
            // not a difference between pictures.
            front.SetView(picture);
            behind.SetView(picture);
            const float middle = slots[slot]->Position().x;
            const Rect inFront = PictureArea(front), atBack = PictureArea(behind);
            for (const Rect& area : {inFront, atBack}) {
                EXPECT_GE(area.min.x, middle - half) << picture.Name() << " in slot " << slot;
                EXPECT_LE(area.max.x, middle + half) << picture.Name() << " in slot " << slot;
            }
            // With a front picture 1 wide, the one behind must be between 0.8 and 0.85 wide.
            EXPECT_LT(atBack.Size().x, inFront.Size().x * 0.85f) << picture.Name();
            EXPECT_GT(atBack.Size().x, inFront.Size().x * 0.8f) << picture.Name();
            EXPECT_GT(atBack.min.y, inFront.min.y + 0.4f) << picture.Name();
            // The top rises by less than the bottom, since the picture behind is also smaller.
            EXPECT_GT(atBack.max.y, inFront.max.y + 0.2f) << picture.Name();
        }
    }
    const Color front = shelf.ItemLayerCurrent().at(0)->m_spriteRender->color;
    const Color back = shelf.m_itemLayerNext.at(0)->m_spriteRender->color;
    EXPECT_EQ(front, Color::White());
    for (const float channel : {back.r, back.g, back.b}) {
        EXPECT_THAT(channel, testing::AllOf(testing::Ge(0.5f), testing::Le(0.8f))) << "darker, but its colour shows";
    }
}

// The widest praise, over a shelf of each column, stays inside the window while it pops.
TEST_F(ShelvesTest, PraiseStaysInTheWindowOverEveryColumn) {
    for (int column = 0; column < kBoardColumns; ++column) {
        Play({Sets(1), Sets(1, 2), Sets(1, 3)});
        Board().m_comboNumber = 8;
        // A long combo time, so the combo set above can't run out before the tap counts.
        Board().m_comboTimeCurrent = Board().m_comboTimeMax = 60;
        TapGood(column);
        game->Wait(0.75f);
        const Camera& camera = Board().mainCamera;
        // Gives the left and right edges as shares of the window width, so 0 to 1 is inside. The
        // width must be in world units.
        const auto span = [&](const Node& node, float width) {
            const Vec3 centre = node.Position();
            return Vec2{camera.WorldToViewport(centre - Vec3{width / 2, 0, 0}).x,
                        camera.WorldToViewport(centre + Vec3{width / 2, 0, 0}).x};
        };
        const Text& words = Board().m_txt_comboWords;
        // Stops here if another praise came up, since a shorter one would prove nothing about the
        // widest.
        ASSERT_EQ(words.text, "Unstoppable!");
        const SpriteRenderer& picture = Board().m_txt_combo;
        // The text's size is in its own units; the node's world scale turns it into the width that
        // span() needs.
        for (const Vec2 across : {span(words.node(), words.PreferredSize().x * words.node().WorldScale().x),
                                  span(picture.node(), picture.size.x * picture.node().WorldScale().x)}) {
            EXPECT_GE(across.x, 0) << "column " << column;
            EXPECT_LE(across.y, 1) << "column " << column;
        }
    }
}

// A board of four rows fills the width between its margins on every window shape, and stays clear of the header
// and the helper bar.
TEST_F(ShelvesTest, TheBoardUsesTheWidthOfEveryWindowShape) {
    for (const Vec2 size : {Vec2{540, 1170}, Vec2{1080, 1920}, Vec2{768, 1024}}) {
        // The old game has to be gone before another starts with a different window.
        game.reset();
        Start({.size = size}).SkipToLevel(8);
        Play(std::vector<CellPlan>(4 * kBoardColumns, Sets(1)));
        // Starts inside out, so the first corner replaces both ends.
        Rect board{Vec2(1e9f), Vec2(-1e9f)};
        for (const StuffContainer& shelf : Board().m_stuffContainers) {
            const Camera& camera = Board().mainCamera;
            for (const Vec2 corner : {-kCellSize / 2.0f, kCellSize / 2.0f}) {
                const Vec2 seen = camera.WorldToViewport(shelf.node().Position() + Vec3{corner, 0});
                board = {glm::min(board.min, seen), glm::max(board.max, seen)};
            }
        }
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        EXPECT_GT(board.Size().x, 0.85f) << shape;
        EXPECT_LT(board.max.x, 1) << shape;
        EXPECT_GT(board.min.x, 0) << shape;
        // Dividing by 2340 makes the margins shares of the window height, like the viewport
        // values. Viewport y grows upwards, so the top margin is taken from 1.
        EXPECT_LE(board.max.y, 1 - kTopMargin / 2340 + 0.01f) << shape;
        EXPECT_GE(board.min.y, kBottomMargin / 2340 - 0.01f) << shape;
    }
}

TEST_F(ShelvesTest, EmptyLayersAndIncompleteOnesAreDropped) {
    // Shelf 0 has 5, 6, 7 at the back, then an empty layer and a lone 1 that doesn't fill a layer.
    // Both of those go, which leaves 3 goods and not 4. Shelf 1 has its empty layer at the back,
    // so nothing may come forward once the 4s are cleared.
    Play({{{5, 6, 7, 0, 0, 0, 1}}, {{0, 0, 0, 4, 4, 4}}, {{5, 5, 0, 6, 6, 0, 7, 7, 0}}});
    EXPECT_THAT(Front(Shelf(0)), ElementsAre(5, 6, 7));
    EXPECT_EQ(Shelf(0).NumberItemsOnStuff(), 3);
    ClearSets(1, 1);
    EXPECT_FALSE(Shelf(1).IsHaveItem());
    EXPECT_EQ(Board().GoldEarn(), 3);
}

TEST_F(ShelvesTest, ClearsOpenOneLockedShelfAfterTheOther) {
    Play({Sets(5), {{6, 7, 6}, CellLocked}, {{7, 6, 7}, CellLocked}, {}});
    Drag(1, 0, 3, 0);
    EXPECT_EQ(Shelf(3).NumberItemsOnStuff(), 0) << "a locked shelf gives nothing";

    // A multiset sorts the two numbers, so the test doesn't care which shelf opens first.
    const auto locks = [] { return std::multiset{Shelf(1).LockNUmber(), Shelf(2).LockNUmber()}; };
    ClearSets(0, 3);
    // Three clears open one shelf and leave the other at 3; only the next clear brings that one to
    // 2. Clears therefore count for one shelf at a time.
    EXPECT_THAT(locks(), ElementsAre(0, 3));
    ClearSets(0, 1);
    EXPECT_THAT(locks(), ElementsAre(0, 2));
}

TEST_F(ShelvesTest, AStackGivesItsGoodsOneByOneAndNeedNotBeEmptied) {
    // The stack's last good, the 1, is on top and is just what shelf 0 lacks.
    Play({{{1, 1, 0}}, {{2, 2, 2, 3, 3, 3, 1}, CellStack}});
    // Stacks are read from a list of their own and not through Shelf().
    const StuffContainerType2& stack = Board().m_stuffContainersTyp2.at(0);
    DragGood(*game, Shelf(0), 0, stack, 0);
    game->Wait(1);
    // Still 7: the stack has refused the good dragged onto it.
    EXPECT_EQ(stack.m_txtItemNumber->text, "7");

    DragGood(*game, stack, 0, Shelf(0), 2);
    EXPECT_EQ(stack.m_txtItemNumber->text, "6");
    EXPECT_THAT(Front(stack), ElementsAre(3));
    Settle();
    // The level is over although six goods are still in the stack.
    EXPECT_TRUE(Board().m_isEndgame);
}

TEST_F(ShelvesTest, AMovingRowGivesGoodsRefusesDropsAndStopsOnPause) {
    Shared::Game().isHaveMovingShelf = true;
    const CellPlan line{{1, 2, 0, 3, 4, 0}};
    StuffLevelData level = MakeLevel({line, line, line, {}, {{5, 5, 0}}, {{5, 0, 0}}});
    level.movingShelf = "r_x_1_1";
    StartLevel(*game, level);
    // The three cells of the line hold two layers each, and every layer becomes a moving shelf: 3
    // x 2 = 6, after the 3 standing ones.
    ASSERT_EQ(Board().m_stuffContainers.size(), 3 + 6);

    constexpr int kMoving = 3 + 2;
    Drag(kMoving, 0, 0, 0);
    EXPECT_THAT(Front(Shelf(0)), ElementsAre(1, 0, 0));
    game->Wait(0.3f);
    Drag(0, 0, kMoving, 0);
    // The drop is refused, so slot 0 stays empty after its 1 was taken.
    EXPECT_THAT(Front(Shelf(kMoving)), ElementsAre(0, 2, 0));

    const auto distanceIn = [&](float seconds) {
        const float start = Shelf(kMoving).node().Position().x;
        game->Wait(seconds);
        return Shelf(kMoving).node().Position().x - start;
    };
    // Six shelves of one cell width make the loop, so length divided by speed is the time of one
    // lap. With a width of 2 and a speed of 1 that is 12 seconds, after which the shelf is back
    // where it began.
    EXPECT_NEAR(distanceIn(6 * kCellSize.x / Shared::Game().movingShelfSpeed), 0, 0.05f) << "one whole loop";
    EXPECT_LT(distanceIn(1), -0.1f);
    Board().OnPauseGame(true);
    // Exactly 0, without a tolerance: a paused row may not creep.
    EXPECT_EQ(distanceIn(1), 0);
}

TEST_F(ShelvesTest, MovingLinesKeepTheirOwnGoodsAndEndWithTheirBoard) {
    Shared::Game().isHaveMovingShelf = true;
    // Too few goods to fill every shelf of either line, however they are shuffled.
    const CellPlan sparse{{0, 0, 0, 0, 0, 0, 1, 0, 0}}, other{{0, 0, 0, 0, 0, 0, 2, 0, 0}};
    StuffLevelData level = MakeLevel({sparse, sparse, sparse, other, other, other, {}});
    level.movingShelf = "R_2_1";
    StartLevel(*game, level);
    for (const auto& [direction, loops] : Board().stuffMovingShelfGroup->dicMovingShelf) {
        // Three cells of three layers give nine shelves, the empty ones included.
        EXPECT_EQ(loops.at(0).size(), 9);
    }
    // Three goods from each line; a good lost or doubled in the shuffle would change the sum.
    EXPECT_EQ(Board().RemainItems(), 6);

    Shared::Game().isHaveMovingShelf = false;
    Play({Sets(1)});
    EXPECT_TRUE(Board().stuffMovingShelfGroup->dicMovingShelf.empty());
}

TEST_F(ShelvesTest, TheSpareShelfTakesGoodsOnlyIntoBoughtSlots) {
    Shared::PlayerData().levelStuff = 11;
    Play({{{1, 2, 1}}, {{2, 1, 2}}});
    // The spare shelf comes after the two in the plan. The cast throws if the shelf at that index
    // is of another type.
    auto& spare = dynamic_cast<StuffContainerEmpty&>(Shelf(2));
    Drag(0, 0, 2, 0);
    game->Wait(1);
    EXPECT_EQ(spare.NumberItemsOnStuff(), 0);
    // It counts as full while it is empty, because none of its slots has been bought.
    EXPECT_TRUE(spare.IsFullTop());

    spare.UnlockEmptySlot(2);
    EXPECT_FALSE(spare.IsFullTop());
    Drag(0, 0, 2, 0);
    // The drop aimed at slot 0, but only slot 2 is open, so the good goes there.
    EXPECT_THAT(Front(spare), ElementsAre(0, 0, 1));
    EXPECT_TRUE(spare.IsFullTop());
}

TEST_F(ShelvesTest, HiddenGoodsAreRevealedAsTheyComeForward) {
    Shared::Game().isHaveBlindModeV2 = Shared::PlayerData().isShowBlindLevelTutorial = true;
    StuffLevelData level = MakeLevel({Sets(2), Sets(2, 3)});
    level.isBlindLevel = true;
    // At 100 percent the outcome doesn't hang on chance.
    level.blindPercent = 100;
    StartLevel(*game, level);
    EXPECT_TRUE(Shelf(0).m_itemLayerNext[0]->IsBlindItem());
    EXPECT_FALSE(Shelf(0).ItemLayerCurrent()[0]->IsBlindItem());
    // The second set was hidden at the start, and it can be cleared only after it has come
    // forward.
    ClearSets(0, 2);
    EXPECT_FALSE(Shelf(0).IsHaveItem());
}

TEST_F(ShelvesTest, ShelvesThatAreNoLongerNeededSellOut) {
    Shared::Game().isHaveSoldOut = true;
    Play({Sets(1), Sets(4, 2), {}, {}, {}, {}, {{}, CellLocked}});
    ClearSets(0, 1);
    EXPECT_TRUE(Shelf(0).IsSoldOut);
    // One of five sets is cleared, so four remain. Of the seven shelves only five may still count,
    // and the locked one is among them.
    EXPECT_EQ(Board().NormalContainers() + Board().LockContainers(), 4 + 1) << "one for each set, and a spare";
}

TEST_F(ShelvesTest, NoBarCoversAShelfAtAnyWindowSize) {
    for (const Vec2 size : {Vec2{540, 1170}, Vec2{1080, 1920}, Vec2{768, 1024}, Vec2{540, 1260}}) {
        Screen::SetWindowSize(size);
        Play(std::vector(18, CellPlan{{1, 2, 0}}));
        for (const StuffContainer& shelf : Board().m_stuffContainers) {
            const Rect bounds = shelf.m_boxCollider->Bounds();
            // Drawn in a little from the edge, where a hit could miss the shelf by rounding.
            for (const Vec2 corner : {bounds.min + 0.02f, bounds.max - 0.02f}) {
                // Asks the input system what lies on top at that pixel. A bar over the shelf would
                // be returned instead, and it isn't inside the shelf's node.
                const Node* hit = Input::HitTest(Vec2(Board().mainCamera->WorldToScreen({corner, 0})));
                EXPECT_TRUE(hit && hit->IsInside(shelf.node())) << shelf.node().name << " at width " << size.x;
            }
        }
    }
}

}  // namespace
}  // namespace Qelv
