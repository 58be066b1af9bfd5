/*
 * Uses each helper on small boards whose goods are counted beforehand, and checks what is left,
 * the gold earned, the clock and whether the buttons answer again. Most tests start a helper by
 * its button or straight on the board, let the board settle and end with ExpectAllInputToWork,
 * since a helper blocks input while it runs. The later tests cover the combo, whose tenth quick
 * clear fires a helper for free, and the hint for an idle beginner.
 */
#include "board_test.h"

namespace Qelv {
namespace {

using namespace StuffMode;

class HelpersTest : public BoardTest {
protected:
    /// Six kinds, three of each, with no set ready.
    void PlayMixed() {
        // The last three numbers of a cell are its front layer, so the first shelf shows 4, 5 and
        // a gap with 1, 2, 3 behind. The stack holds the third good of kinds 6, 1 and 2.
        Play({{{1, 2, 3, 4, 5, 0}}, {{2, 3, 4, 5, 6, 0}}, {{3, 4, 5, 6, 1, 0}}, {{6, 1, 2}, CellStack}, {}});
    }
    void ExpectAllInputToWork() {
        // The references keep the list from copying the button states.
        for (const ButtonState& helper :
             {std::ref(LevelScreen().btnHintState()), std::ref(LevelScreen().btnFreezeState())}) {
            EXPECT_TRUE(game->CanReach(helper.node().name)) << helper.node().name;
        }
        EXPECT_TRUE(game->CanReach(Shared::Game().isHelperV2 ? "m_btnSetting" : "btnSettings"));
        EXPECT_FALSE(Board().IsHinting || Board().IsCombo10);
    }
};

TEST_F(HelpersTest, EachHelperDoesItsWorkWhileTheClockStands) {
    // Gold is one for each good taken, and twice that under the double gold: nine goods earn 18.
    struct Case {
        const char* name;
        Action use;
        int goodsTaken, gold;
    };
    const Case cases[] = {
        {"hint", [&] { Press(LevelScreen().btnHintState()); }, 3, 3},
        {"rocket", [&] { Press(LevelScreen().btnRocketState()); }, 9, 9},
        {"super wand", [] { Board().UseBoosterSuperWand({}, true, true); }, 9, 9},
        {"rocket with double gold", [] { Board().UseBoosterx2Gold(), Board().UseRocket({}); }, 9, 18},
    };
    for (const Case& helper : cases) {
        SCOPED_TRACE(helper.name);
        PlayMixed();
        helper.use();
        // Read after the helper has started and compared once it is done, so any time that ran in
        // between would show.
        const float clock = Board().m_timePlay;
        Settle();
        EXPECT_NEAR(Board().m_timePlay, clock, 0.02f);
        EXPECT_EQ(Board().RemainItems(), 18 - helper.goodsTaken);
        EXPECT_EQ(Board().GoldEarn(), helper.gold);
        ExpectAllInputToWork();
        EXPECT_TRUE(SolveLevel(*game).won) << "whole sets are left";
        // The win has moved the player on, so the next case goes back to level 8.
        game->SkipToLevel(8);
    }
}

TEST_F(HelpersTest, TheCleanUpMakesNineGoodsAlike) {
    Play({{{1, 2, 0}}, {{2, 3, 0}}, {{3, 4, 0}}, {{4, 1, 0}}, {{1, 2, 0}}, {{3, 4, 0}}});
    Press(LevelScreen().btnCleanUpState());
    const float clock = Board().m_timePlay;
    Settle();
    EXPECT_NEAR(Board().m_timePlay, clock, 0.02f);
    // Which kind wins is left open. Four kinds of three lie here; three of them, nine goods, turn
    // into the fourth, which makes twelve alike. With two on each shelf no set forms, so nothing
    // clears.
    const int kind = Front(Shelf(0))[0];
    for (int shelf = 0; shelf < 6; ++shelf) EXPECT_THAT(Front(Shelf(shelf)), testing::ElementsAre(kind, kind, 0));

    // With no other kind to turn them into, it takes one of those it chose, and the sets that makes are cleared.
    Play({{{1, 2, 1}}, {{2, 1, 2}}});
    Board().UseCleanUp({});
    Settle();
    EXPECT_TRUE(Board().m_isEndgame);
}

TEST_F(HelpersTest, TheFreezeAndTheAddedTimeWorkOnTheClock) {
    PlayMixed();
    Press(LevelScreen().btnFreezeState());
    const float clock = Board().m_timePlay;
    // The freeze lasts 30 seconds: after 29 the clock has not moved, and after 32 it has lost 2.
    // The added minute then gives 58 more than at the start.
    game->Wait(29);
    EXPECT_EQ(Board().m_timePlay, clock);
    game->Wait(3);
    EXPECT_NEAR(Board().m_timePlay, clock - 2, 0.1f);
    ExpectAllInputToWork();
    Board().UseBoosterAddTime();
    EXPECT_NEAR(Board().m_timePlay, clock + 58, 0.1f);
}

TEST_F(HelpersTest, TheWandsEndOnABoardWithNoGoods) {
    Play({{}});
    int done = 0;
    // With nothing to take, the wand must still call back, or whoever waits for it would wait
    // forever.
    Board().UseBoosterSuperWand([&] { ++done; }, true, true);
    Settle();
    Board().UseHelperHint([&] { ++done; }, true, true);
    Settle();
    EXPECT_EQ(done, 2);
    ExpectAllInputToWork();
}

TEST_F(HelpersTest, AHeldGoodIsPutBackWhenAHelperStarts) {
    PlayMixed();
    const StuffItem& good = Shelf(0).ItemLayerCurrent()[0];
    const Vec3 home = good.node().Position();
    game->Press(SlotPixel(Shelf(0), 0));
    // Shelf 3 is the empty fifth cell, as the stack is not counted. It would accept the good, so a
    // release there shows that the good is no longer held.
    game->MoveTo(SlotPixel(Shelf(3), 0));
    Board().UseRocket({});
    game->Frame();
    EXPECT_EQ(good.node().Position(), home);
    EXPECT_FALSE(Board().HoldingItem);
    game->Release(SlotPixel(Shelf(3), 0));
    Settle();
}

TEST_F(HelpersTest, TenQuickClearsFireAFreeHelperAndThenAllInputWorks) {
    for (const bool isRocket : {true, false}) {
        Shared::Game().isHelperV2 = isRocket;
        Play({Sets(15), Sets(3, 20), {}});
        const int rockets = Shared::PlayerData().numRocketStuff;
        ClearSets(0, 10);
        EXPECT_TRUE(Board().m_isComboBuff);
        Settle();
        // Ten of 18 sets are cleared, which leaves 24 goods. The free rocket takes 9 of them and
        // the free hint 3, without touching the player's own stock.
        EXPECT_EQ(Board().RemainItems(), 8 * 3 - (isRocket ? 9 : 3));
        EXPECT_EQ(Shared::PlayerData().numRocketStuff, rockets);
        ExpectAllInputToWork();
        game->Wait(0.5f);
        // Shelf 0 had five sets left and a rocket takes three at most, so there is still one to
        // tap.
        ClearSets(0, 1);
        EXPECT_EQ(Board().RemainItems(), 7 * 3 - (isRocket ? 9 : 3));
    }
}

TEST_F(HelpersTest, TheFreeRocketWaitsForOnePressedDuringTheTenthClear) {
    Play({Sets(17), {}});
    ClearSets(0, 9);
    TapGood(0);
    game->Wait(0.3f);
    Press(LevelScreen().btnRocketState());
    Settle();
    // The tenth clear leaves 7 sets, or 21 goods. Both rockets fire, one after the other, and 3
    // goods remain.
    EXPECT_EQ(Board().RemainItems(), 7 * 3 - 2 * 9);
    ExpectAllInputToWork();
}

TEST_F(HelpersTest, AComboThatEndsDuringItsTenthClearReleasesTheHeader) {
    Play({Sets(12), {}});
    ClearSets(0, 9);
    TapGood(0);
    EXPECT_FALSE(game->CanReach("m_btnSetting"));
    // Lets the combo run out while its tenth clear is still playing, when the header is already
    // blocked.
    Board().m_comboTimeCurrent = 0.1f;
    Settle();
    EXPECT_EQ(Board().m_comboNumber, 1);
    ExpectAllInputToWork();
}

TEST_F(HelpersTest, AnIdleBeginnerIsShownThreeAlike) {
    Shared::PlayerData().bestLevelStuff = 3;
    // Only kind 1 is there three times; kinds 2 and 3 have two goods each. The tap below lands on
    // a good of kind 2, so touching a good that does not glow ends the hint too.
    Play({{{2, 1, 0}}, {{1, 3, 0}}, {{2, 3, 1}}});
    const auto glowing = [] {
        std::vector<int> kinds;
        for (const StuffItem& good : Board().node().FindAllBelow<StuffItem>()) {
            if (good.IsGlowing()) kinds.push_back(good.ItemData->idView);
        }
        return kinds;
    };
    game->Wait(10);
    EXPECT_THAT(glowing(), testing::ElementsAre(1, 1, 1));
    TapGood(0);
    EXPECT_THAT(glowing(), testing::IsEmpty());
}

}  // namespace
}  // namespace Qelv
