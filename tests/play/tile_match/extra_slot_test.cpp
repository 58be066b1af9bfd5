/*
 * Plays tile-match levels with the extra tray slot on offer and checks that the screen, the board
 * and its rules agree on how many tiles the tray holds. The fixture has adverts count as watched,
 * so one tap on a locked slot buys it. Purchases live in the shared player data, which is why the
 * order of levels played matters: the same level again can bring a bought slot back, another level
 * drops it. The last tests switch the offer off and use the same fixture for reviving a lost level
 * and for revealing blind tiles.
 */
#include "modes/tile_match/play/extra_slot.h"
#include "tile_test.h"

namespace Qelv {
namespace {

class ExtraSlotTest : public TileTest {
protected:
    void SetUp() override {
        TileTest::SetUp();
        Shared::Game().haveAddSlot = true;
        Do("service ads watched");
    }
    static ScreenInGame& Screen() { return Pool::Require<ScreenInGame>(); }
    // Counts slots on view, bought or not. The locked slot on offer is on view too, so with
    // nothing bought this gives 7 + 1 = 8 while MaxResultCount() is still 7.
    static int SlotsShown() {
        int shown = 0;
        for (const auto& slot : Board().defaultSlots) shown += slot->ActiveSelf();
        return shown + Board().extraSlot->node().ActiveSelf() + Board().extraSlot2->node().ActiveSelf();
    }
    /// A real tap on the slot that the add button lies over.
    void TapLockedSlot() {
        ASSERT_TRUE(Screen().btnAddSlot->ActiveInHierarchy());
        // Slots are bought in order: the button lies over extraSlot until that one is unlocked,
        // then over extraSlot2.
        ExtraSlot& slot = Board().extraSlot->IsUnlocked() ? *Board().extraSlot2 : *Board().extraSlot;
        const Vec3 point = Shared::GamePlay().mainCamera->WorldToScreen(slot.node().Position());
        game->TapAt(Screen::ToWindow(Vec2(point)));
        game->Wait(0.5f);
    }
};

TEST_F(ExtraSlotTest, EachRuleOpensTheSlotsItHas) {
    // With the second rule two slots can be bought, one after the other; without it one.
    int level = 60;
    // Entry n of `places` is the number of slots on view after n purchases, so its size less one
    // is the number of purchases made. Under the second rule the first purchase brings the next
    // locked slot into view (8 to 9) and the second only unlocks it (still 9).
    for (const auto& [haveAddSlotV2, places] : {std::pair{true, std::vector{8, 9, 9}}, {false, std::vector{8, 8}}}) {
        Shared::Game().haveAddSlotV2 = haveAddSlotV2;
        // A new level for each rule, as a replay of the same one would start with the slots
        // already bought.
        PlayTiles(level++);
        EXPECT_EQ(SlotsShown(), places[0]);
        EXPECT_EQ(Board().MaxResultCount(), 7);
        for (std::size_t bought = 1; bought < places.size(); ++bought) {
            TapLockedSlot();
            EXPECT_EQ(SlotsShown(), places[bought]) << bought;
            EXPECT_EQ(Board().MaxResultCount(), 7 + static_cast<int>(bought));
            EXPECT_EQ(Rules().MaxResultCount(), Board().MaxResultCount());
            EXPECT_EQ(std::ssize(Board().slotTrans), Board().MaxResultCount());
        }
        EXPECT_FALSE(Screen().btnAddSlot->ActiveSelf()) << "every slot there is was bought";
    }
}

TEST_F(ExtraSlotTest, ASlotBoughtTwiceWithoutTheSecondRuleStillLetsTheTrayFill) {
    // Two slots bought under the second rule, and the level tried again without it.
    Shared::Game().haveAddSlotV2 = true;
    PlayTiles(60);
    TapLockedSlot();
    TapLockedSlot();
    Shared::Game().haveAddSlotV2 = false;
    PlayTiles(60);
    EXPECT_EQ(Board().MaxResultCount(), 8) << "a carried count of two opens the one slot there is";
    PlayTiles(61);
    TapLockedSlot();
    // A second purchase, as a late advert would make it, counts no slot that the tray hasn't.
    Board().OnExtraSlotUnlocked();
    EXPECT_EQ(Board().MaxResultCount(), 8);
    EXPECT_EQ(Shared::PlayerData().numAddSlot, 1);
    // Nine is more than the tray can hold, so the filling stops because the level is lost and not
    // because the limit is reached.
    FillTray(9);
    EXPECT_FALSE(Board().isPlaying) << "eight tiles fill a tray of eight";
    EXPECT_EQ(std::ssize(Rules().Tray()), 8);
}

TEST_F(ExtraSlotTest, ASlotBoughtComesBackOnlyWhenTheSameLevelIsPlayedAgain) {
    PlayTiles(60);
    TapLockedSlot();
    PlayTiles(60);
    EXPECT_EQ(Board().MaxResultCount(), 8) << "another try of the level";
    EXPECT_FALSE(Screen().btnAddSlot->ActiveSelf());
    Shared::PlayerData().bestLevel = 70;
    PlayTiles(61);
    EXPECT_EQ(Board().MaxResultCount(), 7) << "another level";
    EXPECT_TRUE(Screen().btnAddSlot->ActiveSelf());

    // With the rule that resets them, no level starts with one.
    Shared::Game().isHaveAddSlotRuleV2 = true;
    TapLockedSlot();
    // Level 61 again, where a slot was just bought: without the reset this start would give 8.
    PlayTiles(61);
    EXPECT_EQ(Board().MaxResultCount(), 7);
}

using ReviveTest = ExtraSlotTest;

TEST_F(ReviveTest, ALostLevelRevivedTakesTilesBackAndPlaysOn) {
    Shared::Game().haveAddSlot = false;
    PlayTiles(60);
    FillTray(8);
    ASSERT_FALSE(Board().isPlaying);
    ASSERT_EQ(std::ssize(Rules().Tray()), 7);
    const int onBoard = static_cast<int>(Rules().Board().size());
    RaiseEvent(EventList::GamePlay::REVIVE_GAME);
    ASSERT_TRUE(game->WaitUntil([] { return Board().isPlaying; }, 3));
    EXPECT_EQ(std::ssize(Rules().Tray()), 2);
    // The tray goes from 7 tiles to 2, and the 5 taken out must all be back on the board.
    EXPECT_EQ(std::ssize(Rules().Board()), onBoard + 5);
    EXPECT_TRUE(game->IsShowing("ScreenInGame"));
    game->Wait(1.5f);
    EXPECT_FALSE(OpenTiles().empty()) << "the tiles sent back can be played";
}

TEST_F(ReviveTest, ABlindRevealShowsHalfTheHiddenFacesForGood) {
    Shared::Game().haveAddSlot = false;
    Shared::Game().isHaveBlindLevel = true;
    PlayTiles(10);
    ASSERT_TRUE(Shared::Game().isBlindLevel());
    const auto hidden = [] {
        int count = 0;
        for (int tile : Rules().Board()) count += Board().TileView(tile)->IsBlind();
        return count;
    };
    const int before = hidden();
    // At least two are needed, since a single hidden tile would be revealed and leave none for the
    // last check.
    ASSERT_GT(before, 1);
    ASSERT_EQ(before, std::ssize(Rules().BlindTiles()));
    Board().BlindModeReveal();
    // The half revealed is rounded up: of 5 hidden tiles 3 are shown and 2 stay hidden.
    EXPECT_EQ(hidden(), before - (before + 1) / 2);
    EXPECT_TRUE(Board().IsHaveHiddenTile());
}

}  // namespace
}  // namespace Qelv
