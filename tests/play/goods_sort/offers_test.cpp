/*
 * Plays out what a player is offered or warned of when a level stops: continuing for gold or an
 * ad, buying helpers, shelves and slots, and leaving or replaying at the cost of a life, streak or
 * island run. The tests set the player's goods and flags, bring the level to the popup, press its
 * buttons and compare the purse, the clock and the tracked events. PlayFor prepares what is at
 * stake, RunOutOfTime opens the time offer, and Page tells which warning is up. Nothing may be
 * taken before the last warning is accepted, and the level stays stopped while a popup waits.
 */
#include "features/treasure_island/treasure_island_config.h"
#include "modes/goods_sort/offers/popup_count_time.h"
#include "modes/goods_sort/screens/popup_exit_level.h"
#include "screens_test.h"

namespace Qelv {
namespace {

using testing::AllOf;
using testing::Not;

class OffersTest : public ScreensTest {
protected:
    // Needs a running level. It returns once the gold button can be reached, so a test may press
    // the popup at once.
    void RunOutOfTime() {
        Board().m_timePlay = 0.05f;
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanReach("btnContinueGold"); }, 3));
    }
    /// The name of the warning that a popup shows.
    static std::string Page(const std::string& popup) {
        // Returns the first active panel in this order, or an empty name if none is up. The popup
        // must exist, since it is used without a check.
        for (const char* page : {"panelLive", "panelWinstreak", "panelIsland"}) {
            if (Shared::UI().FindScreen(popup)->node().FindChild(page)->ActiveInHierarchy()) return page;
        }
        return {};
    }

    // What the player can lose, with the warnings expected for it in the order they appear.
    struct Stakes {
        bool hasLives;
        int streak;
        bool isOnIsland;
        std::vector<std::string> pages;
        /// Unlimited lives, which no warning may say are lost.
        bool isUnlimited = false;

        // PlayFor starts with 5 lives, and one is lost only if lives are in use and not unlimited.
        int LivesAfter() const { return hasLives && !isUnlimited ? 4 : 5; }
    };
    void PlayFor(const Stakes& stakes) {
        Flags().isHaveLive = stakes.hasLives;
        Player().levelStuff = Player().bestLevelStuff = 29;
        Player().lives = 5;
        Player().liveUnlimitTime = stakes.isUnlimited ? Time::Now().AddHours(1).Ticks() : 0;
        Player().winStreak = stakes.streak;
        Player().islandIsJoinedEvent = stakes.isOnIsland;
        Player().islandTimeEndEvent = Time::Now().AddHours(24);
        // Cleared for each case, because a loss or an exit in the case before may have set them.
        Player().islandIsUpdate = Player().islandIsPendingQuitEvent = false;
        PlayLongLevel();
        Tracked();
    }
};

TEST_F(OffersTest, EachContinueCostsMoreAndRestartsTheClock) {
    PlayLongLevel();
    // The price rises by 1000 up to 2900 and stays there. The purse holds exactly the price, so a
    // balance of 0 proves what was charged.
    for (const int price : {900, 1900, 2900, 2900}) {
        Player().gold = price;
        RunOutOfTime();
        EXPECT_TRUE(Reads(std::to_string(price)));
        EXPECT_TRUE(Reads("Add 1 minute and continue?"));
        TapAndWait("btnContinueGold");
        EXPECT_EQ(Player().gold, 0);
        EXPECT_TRUE(IsRunning() && !IsOffering());
        EXPECT_NEAR(Board().m_timePlay, 60, 1);
    }
    // In this event is_continue is 2 for gold, 1 for an ad and 0 when the offer is closed.
    EXPECT_THAT(Tracked(), AllOf(Has("ra_continue", R"("is_continue":2)"), Has("ra_continue", R"("continue_count":4)"),
                                 Not(Has("reward_ads_general"))));

    Player().levelStuff = 103;
    // The list depends on the player's level at the time of the call, and its first price changes
    // between 103 and 104.
    EXPECT_EQ(PopupCountTime::PricesContinue().front(), 450);
    Player().levelStuff = 104;
    EXPECT_EQ(PopupCountTime::PricesContinue().front(), 950);
}

TEST_F(OffersTest, AnOfferWaitsUntilItIsPaidFor) {
    Flags().isLimitContinueRA = true;
    PlayLongLevel();
    RunOutOfTime();
    // An ad that is closed early pays for nothing: after 20 seconds the offer must still be up and
    // the clock stopped.
    Do("service ads closed-early");
    TapAndWait("btnContinue");
    game->Wait(20);
    EXPECT_TRUE(IsOffering() && !IsRunning());

    Do("service ads watched");
    // Each watched ad continues the level, and the clock is then run down again to reach the next
    // offer.
    for (int ad = 0; ad < 2; ++ad) {
        TapAndWait("btnContinue");
        game->Wait(2);
        ASSERT_TRUE(IsRunning());
        RunOutOfTime();
    }
    EXPECT_FALSE(game->CanReach("btnContinue")) << "the third continue is for gold only";

    // One short of 2900. The two continues paid with ads have raised the price just as gold would
    // have.
    Player().gold = 2899;
    TapAndWait("btnContinueGold");
    EXPECT_EQ(Player().gold, 2899);
    EXPECT_TRUE(IsOffering() && !IsRunning());
}

TEST_F(OffersTest, HoldingTheButtonUncoversTheBoard) {
    PlayLongLevel();
    RunOutOfTime();
    const auto buttons = game->Buttons();
    // The button has to be held rather than tapped, so its position is looked up for a separate
    // press and release.
    const Vec2 hold = std::ranges::find(buttons, "btnHoldView", &Driver::Reachable::name)->position;
    game->Press(hold);
    game->Wait(0.5f);
    EXPECT_FALSE(game->CanReach("btnContinueGold"));
    game->Release(hold);
    game->Wait(0.5f);
    EXPECT_TRUE(game->CanReach("btnContinueGold"));
}

TEST_F(OffersTest, GoingOnWithAFullBoardFiresAFreeRocket) {
    // Sevens and eights lie complete behind full front layers. The drag below turns shelf 2 into
    // 3, 4, 3 and brings up 4, 3, 4 on shelf 3, so no slot is free and no set is made.
    Play({{{7, 7, 7, 1, 2, 1}}, {{8, 8, 8, 2, 1, 2}}, {{3, 4, 0}}, {{4, 3, 4, 3, 0, 0}}});
    Drag(3, 0, 2, 2);
    ASSERT_TRUE(game->WaitUntil([&] { return game->IsShowing("PopupOutOfSlots"); }, 3));
    const int rockets = Player().numRocketStuff;
    TapAndWait("btnContinue");
    Settle();
    // Of 18 goods the rocket takes 9, and the player's own rockets are not used up.
    EXPECT_EQ(Board().RemainItems(), 9);
    EXPECT_EQ(Player().numRocketStuff, rockets);
    EXPECT_TRUE(IsRunning() && game->CanReach("btnRocket"));
    EXPECT_THAT(Tracked(), AllOf(Has("ra_continue", R"("type":1)"), Has("ra_continue", R"("is_continue":1)")));
}

TEST_F(OffersTest, ClosingAnOfferWarnsOfEachLossAndThenLoses) {
    const Stakes cases[] = {
        {false, 3, false, {}},
        {false, 3, true, {"panelIsland"}},
        {true, 0, false, {"panelLive"}},
        {true, 3, false, {"panelLive", "panelWinstreak"}},
        {true, 0, true, {"panelLive", "panelIsland"}},
        {true, 3, true, {"panelLive", "panelWinstreak", "panelIsland"}},
        {true, 0, false, {}, true},
        {true, 3, false, {"panelWinstreak"}, true},
        {true, 3, true, {"panelWinstreak", "panelIsland"}, true},
    };
    for (const Stakes& stakes : cases) {
        SCOPED_TRACE(testing::PrintToString(stakes.pages));
        PlayFor(stakes);
        RunOutOfTime();
        // The first tap opens the first warning and each further tap the next, so three warnings
        // take a fourth tap to lose. Lives stay at 5 until then.
        for (const std::string& page : stakes.pages) {
            game->Tap("btnClose");
            EXPECT_EQ(Page("PopupOutOfTime"), page);
        }
        EXPECT_EQ(Player().lives, 5);
        game->Tap("btnClose");
        EXPECT_FALSE(IsOffering());
        EXPECT_EQ(Player().lives, stakes.LivesAfter());
        EXPECT_EQ(Player().islandIsUpdate, stakes.isOnIsland);
        EXPECT_THAT(Tracked(), Has("ra_continue", R"("is_continue":0)"));
        // Lets the loss play out before the next case starts a level.
        game->Wait(5);
    }
}

TEST_F(OffersTest, LeavingCostsNothingBeforeTheLastWarningAndThenOnlyOnce) {
    const Stakes cases[] = {
        {false, 3, true, {"panelIsland"}},
        {true, 0, false, {"panelLive"}},
        {true, 3, true, {"panelLive", "panelWinstreak", "panelIsland"}},
        {true, 3, true, {"panelWinstreak", "panelIsland"}, true},
    };
    for (const Stakes& stakes : cases) {
        SCOPED_TRACE(testing::PrintToString(stakes.pages));
        PlayFor(stakes);
        PopupExitLevel& warning = Shared::UI().popups->PopupExitLevel();
        warning.Show(false);
        // Going back to the level from the warning closes it and costs nothing; the exit is then
        // asked for again.
        game->TapWhenReady("btnPlay");
        EXPECT_THAT(Tracked(), Has("menu_interaction", R"("button_pressed":"home")"));

        warning.Show(false);
        // Here the first warning is up as soon as the popup shows, so there is one tap for each
        // page, and the last tap leaves the level.
        for (const std::string& page : stakes.pages) {
            EXPECT_EQ(Page("PopupExitLevel"), page);
            EXPECT_EQ(Player().lives, 5);
            EXPECT_EQ(Player().winStreak, stakes.streak);
            game->TapWhenReady("btnExit");
        }
        // Calls the button once more after the exit was accepted, as a second quick tap would. A
        // second charge would leave 3 lives instead of 4.
        warning.btnExit->onClick();
        EXPECT_EQ(Player().lives, stakes.LivesAfter());
        // The streak is lost in each case, even where no warning named it.
        EXPECT_EQ(Player().winStreak, 0);
        EXPECT_EQ(Player().islandIsPendingQuitEvent, stakes.isOnIsland);
        game->Wait(5);
        EXPECT_TRUE(game->IsShowing("ScreenDecoration"));
    }
}

TEST_F(OffersTest, AReplayFromThePauseMenuCostsALife) {
    PlayFor({true, 0, false, {}});
    ClearSets(0, 1);
    TapAndWait("m_btnSetting");
    TapAndWait("btnReplay");
    TapAndWait("btnPlay");
    // Declining the warning leads back to the pause menu, not into the level, so replay can be
    // pressed again from there.
    EXPECT_FALSE(IsRunning()) << "the pause menu is still open";
    TapAndWait("btnReplay");
    TapAndWait("btnExit");
    EXPECT_EQ(Player().lives, 4);
    EXPECT_FALSE(game->IsShowing("PopupExitLevel"));
    EXPECT_THAT(Tracked(), Has("menu_interaction", R"("button_pressed":"replay")"));
}

TEST_F(OffersTest, WithUnlimitedLivesThePauseMenuWarnsOnlyOfTheStreak) {
    PlayFor({true, 0, false, {}, true});
    TapAndWait("m_btnSetting");
    TapAndWait("btnMap");
    // With no streak and no life to lose, the button goes straight home.
    EXPECT_FALSE(game->IsShowing("PopupExitLevel")) << "nothing is lost";
    EXPECT_TRUE(game->WaitUntil([&] { return game->IsShowing("ScreenDecoration"); }, 5));
    EXPECT_EQ(Player().lives, 5);

    PlayFor({true, 3, false, {}, true});
    TapAndWait("m_btnSetting");
    TapAndWait("btnMap");
    ASSERT_EQ(Page("PopupExitLevel"), "panelWinstreak");
    EXPECT_THAT(game->Texts(), Not(testing::Contains(testing::HasSubstr("lose a life"))));
    TapAndWait("btnExit");
    EXPECT_TRUE(game->WaitUntil([&] { return game->IsShowing("ScreenDecoration"); }, 5));
    EXPECT_EQ(Player().lives, 5);
    EXPECT_EQ(Player().winStreak, 0);
}

TEST_F(OffersTest, TheIslandsWarningTellsTheGoldOfTheRunThatIsLost) {
    // Without lives or a streak the island page is the first warning, in the pause menu as in the
    // time offer.
    PlayFor({false, 0, true, {}});
    // Five players are left in the last round, and share the treasure.
    Player().islandPlayerRemainList = {60, 30, 15, 10, 8, 6, 5};
    const std::string share =
        std::to_string(Shared::Config().treasureIslandConfig->TotalRewardAmount(Player().islandWinEventCount) / 5);
    ClearSets(0, 1);
    ASSERT_GT(Board().GoldEarn(), 0);
    // The gold of the level itself must differ from the share, or finding the number on screen
    // would not show which of the two is meant.
    ASSERT_NE(std::to_string(Board().GoldEarn()), share);
    TapAndWait("m_btnSetting");
    TapAndWait("btnMap");
    ASSERT_EQ(Page("PopupExitLevel"), "panelIsland");
    EXPECT_TRUE(Reads(share)) << testing::PrintToString(game->Texts());
    // Closes the warning and then the pause menu, so that the clock runs again and can run out.
    TapAndWait("btnPlay");
    TapAndWait("btnClose");

    RunOutOfTime();
    game->Tap("btnClose");
    ASSERT_EQ(Page("PopupOutOfTime"), "panelIsland");
    EXPECT_TRUE(Reads(share)) << testing::PrintToString(game->Texts());
}

TEST_F(OffersTest, AHelperThatHasRunOutIsBoughtWithGoldOrAnAd) {
    Player().numRocketStuff = Player().numFreezeStuff = 0;
    // Exactly the price of one rocket, so the purse ends at 0.
    Player().gold = 500;
    PlayLongLevel();
    TapAndWait("btnRocket");
    EXPECT_FALSE(IsRunning());
    TapAndWait("btnAddItemGold");
    EXPECT_EQ(Player().gold, 0);
    EXPECT_EQ(LevelScreen().btnRocketState().textCount->text, "1");
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(Tracked(), Has("gold_helper", R"("helper":4)"));

    TapAndWait("btnFreeze");
    TapAndWait("btnAddItemAds");
    EXPECT_EQ(Player().numFreezeStuff, 1);
    // A helper and a booster bought with an ad are tracked under different names; the wand below
    // is a booster.
    EXPECT_THAT(Tracked(), AllOf(Has("ra_helper"), Not(Has("ra_booster"))));

    // A count below zero is treated as none left: the purchase ends at 1, not at -1.
    Player().numBoosterSuperWand = -2;
    RaiseEvent(EventList::GamePlay::SHOW_BUY_MORE_ITEM, {nullptr, HelperType::BoosterSuperWand});
    game->Wait(1);
    TapAndWait("btnAddItemAds");
    EXPECT_EQ(Player().numBoosterSuperWand, 1);
    EXPECT_THAT(Tracked(), Has("ra_booster", R"("booster":3)"));
}

TEST_F(OffersTest, TooLittleGoldLeadsToTheShopAndBackWithTheLevelStillWaiting) {
    // Each entry opens an offer and names the button that pays for it. The helper and the shelf
    // popups name theirs differently.
    const std::tuple<Action, std::string> offers[] = {
        {[&] { TapAndWait("btnRocket"); }, "btnAddItemGold"},
        {[&] { TapAndWait("m_btnUnlockByGold"); }, "m_btnAddItemGold"},
        {[&] { RunOutOfTime(); }, "btnContinueGold"},
    };
    Player().numRocketStuff = 0;
    for (const auto& [open, payButton] : offers) {
        SCOPED_TRACE(payButton);
        // Below the price of each offer, so paying opens the shop. With nothing bought there, the
        // same offer must be waiting underneath and the 10 gold still be there.
        Player().gold = 10;
        Play({{{1, 2, 3}, StuffMode::CellLocked}, {{4, 4, 0}}, {{4, 0, 0}}});
        open();
        TapAndWait(payButton);
        EXPECT_EQ(game->Showing().back(), "PopupShop");
        TapAndWait("btnClose");
        EXPECT_TRUE(game->CanReach(payButton));
        EXPECT_FALSE(IsRunning());
        EXPECT_EQ(Player().gold, 10);
    }
}

TEST_F(OffersTest, EachShelfAndSlotBoughtInALevelCostsMore) {
    Player().levelStuff = Player().bestLevelStuff = 29;
    const CellPlan locked{{1, 2, 3}, StuffMode::CellLocked};
    // Three locked shelves and one cell whose three slots are closed, so each kind of purchase can
    // be made three times.
    Play({locked, locked, locked, {{4, 4, 0}}, {{4, 0, 0}}, {{}, StuffMode::CellNone}});

    // A price of 0 stands for watching the ad.
    const std::pair<const char*, int> purchases[] = {
        {"m_btnUnlockByGold", 1800},   {"m_btnUnlockByGold", 0},   {"m_btnUnlockByGold", 3000},
        {"m_btns_UnlockEmpty2", 1200}, {"m_btns_UnlockEmpty0", 0}, {"m_btns_UnlockEmpty1", 2900},
    };
    for (const auto& [button, price] : purchases) {
        SCOPED_TRACE(button);
        // The 5 left over show that exactly the price was taken, and that the ad took no gold.
        Player().gold = price + 5;
        TapAndWait(button);
        EXPECT_FALSE(IsRunning());
        TapAndWait(price > 0 ? "m_btnAddItemGold" : "m_btnAddItemAds");
        game->Wait(2);
        EXPECT_EQ(Player().gold, 5);
        EXPECT_TRUE(IsRunning());
    }
    for (const StuffContainer& shelf : Board().m_stuffContainers) {
        EXPECT_TRUE(!shelf.IsLock() && shelf.IsSlotOpen(0) && shelf.IsSlotOpen(1) && shelf.IsSlotOpen(2));
    }
    EXPECT_THAT(Tracked(), AllOf(Has("ra_unlock_shelf"), Has("emptyshelf_unlock")));
}

}  // namespace
}  // namespace Qelv
