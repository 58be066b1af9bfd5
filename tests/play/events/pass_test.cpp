/*
 * Plays the master pass through in a simulated game: joining, earning keys, buying, claiming, and
 * the payout at the deadline. The fixture starts at home on level 20 with other events and shops
 * switched off, and the tests act either through named buttons or straight on the controller. Both
 * routes meet in the saved record, which the checks read along with the player's gold. Tests about
 * payment kill and restart the game at a chosen moment, so what they read afterwards has come
 * through the save. The derived fixture near the end covers the teaser that the start popup shows.
 */
#include "features/lives/live_controller.h"
#include "features/pass/master_pass_config.h"
#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_data_save.h"
#include "features/pass/master_pass_home_button.h"
#include "features/pass/popup_master_pass.h"
#include "flow/home/screen_decoration.h"
#include "flow/level_start/panel_event_display.h"
#include "flow/level_start/popup_start_level.h"
#include "play/level_flow/level_flow_test.h"
#include "services/interfaces/in_app_purchase_service.h"
#include "shop/catalogue/shop_config.h"
#include "shop/offers/button_iap_home.h"
#include "shop/storefront/panel_offer.h"

namespace Qelv {
namespace {

class PassTest : public LevelFlowTest {
protected:
    // The base fixture comes first because StartAtHome and Arrange work on the game it sets up.
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(20);
        Arrange();
    }
    // Kept apart from SetUp because tests call it again after each KillAndRestart, so that the
    // restarted game runs under the same flags. It touches flags and hasRated but nothing of the
    // pass record, so it can't disturb what a test is about to check.
    void Arrange() {
        Game().isHaveMasterPass = true;
        Game().isHaveCollection = false;
        Game().isHaveLevelRace = Game().isHaveTreasureIsland = Game().isHaveEventInfoInStartPopup = false;
        Game().isHavePiggyBank = Game().isHaveIAPShop = Game().isHaveAdsBreak = false;
        PlayerData().hasRated = true;
    }
    // The call in the body yields an lvalue, since a temporary couldn't bind to this return type.
    // Changes made through it therefore reach the game's own controller.
    static Qelv::MasterPassController& Controller() { return MasterPassController(); }
    static MasterPassDataSave& Record() { return Controller().dataSave(); }
    // The lookup's result is dereferenced unchecked, so the level must exist in the table. Rows
    // count from level 0, which is claimable as soon as the pass is joined.
    static const MasterPassDayData& Row(int level) {
        return *Qelv::MasterPassController::dataConfig().MasterPassDayDataByLevelIndex(level);
    }
    void Home() {
        UI().ShowScreen(UI().ScreenDecoration());
        game->Wait(1);
    }
    /// Plays the next level to a win and goes home through the win screen.
    void WinToHome() {
        Win(10);
        // A win may lead to a win screen with a next button or straight to home, so the wait
        // accepts either and the tap is made just for the first.
        game->WaitUntil([&] { return game->CanReach("btnNext") || game->IsShowing("ScreenDecoration"); });
        if (game->CanReach("btnNext")) game->Tap("btnNext");
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's next
        // lines still run.
        ASSERT_TRUE(Reaches("ScreenDecoration"));
        game->Wait(1);
    }
    // The purchase button has a different name when the navigation bar is on, so tests ask here
    // instead of naming it.
    static std::string ActivateButton() {
        return Game().isHaveNavigation ? "m_btn_Active_type2" : "m_btn_Active_type1";
    }
    void OpenPassByItsButton() {
        Home();
        game->TapWhenReady("btnMasterPass");
        ASSERT_TRUE(Reaches("PopupMasterPass"));
        game->Wait(1);
    }
    /// Buys a pass product through the store's sheet.
    void BuyInSheet(const std::string& id) {
        // This call brings up the store's sheet; the purchase goes ahead with the tap on its buy
        // button. Delivery takes further frames, so callers wait for the record to change.
        Services().IAP().PurchaseProduct(id);
        game->TapWhenReady("btnStoreBuy");
    }
    // Rewards of other types count as zero, so the sum can be compared directly with a change in
    // the player's gold.
    static int Gold(const std::vector<Reward>& rewards) {
        int gold = 0;
        for (const Reward& reward : rewards) gold += reward.type == RewardType::Gold ? reward.quantity : 0;
        return gold;
    }
};

// Opening the popup is itself the act of joining: there is no separate call to JointEvent here.
// The key bar on the home button serves as the outward sign, hidden before the join and shown
// after it.
TEST_F(PassTest, TheButtonJoinsAndWinsGiveKeysThatOpenLevelsAndFillTheBonus) {
    const auto keyBar = [] { return UI().ScreenDecoration().btnMasterPass->node().FindChild("m_imgProgressBar"); };
    Home();
    EXPECT_FALSE(keyBar()->ActiveInHierarchy()) << "no key bar between passes";
    OpenPassByItsButton();
    EXPECT_TRUE(Record().isJoin);
    EXPECT_EQ(Record().levelMasterPass, 0);
    // The tolerance of 0.01 day is a little over 14 minutes, ample for the time the popup takes to
    // open.
    EXPECT_NEAR((Record().deadlineDate - Time::Now()).TotalDays(), 30, 0.01);
    EXPECT_EQ(Pushed("masterpass_start"), 1);
    game->Tap("btnClose");
    game->Wait(1);
    EXPECT_TRUE(keyBar()->ActiveInHierarchy());

    const int require = Row(1).passKeyRequire;
    // Each win brings one key. The last one needed raises the level and empties the current count,
    // while the total goes on holding every key earned.
    for (int win = 0; win < require; ++win) WinToHome();
    EXPECT_EQ(Record().levelMasterPass, 1);
    EXPECT_EQ(Record().numMasterPass, 0);
    EXPECT_EQ(Record().numMasterPassTotal, require);

    // Keys already spent on level 1 count towards the bonus too, so the loop starts from the total
    // and adds just what is missing. The bonus then fills exactly once: one portion of gold is
    // recorded and its own counter is back at zero.
    for (int key = Record().numMasterPassTotal; key < MasterPassConstants::NUMBER_MAX_BONUS; ++key) {
        Controller().AddMasterPass();
    }
    EXPECT_EQ(Record().goldBonusMasterPass, MasterPassConstants::NUMBER_ADDGOLD_BONUS);
    EXPECT_EQ(Record().numMasterPassBonus, 0);
}

// Works through 6 keys against costs of 4 and 2. The first call pays 4 for level 1 and leaves 2,
// which would cover level 2 but stay put; the second call spends them and ends at level 2 with
// none left.
TEST_F(PassTest, KeysLeftOverAfterALevelUpWaitUnlessTheyPayForTheSameLevelAgain) {
    // This is a reference into the loaded table, so the new costs are the ones the controller
    // reads.
    auto& rows = Config().masterPassDataConfig->MasterPassDayDatas;
    rows.at(1).passKeyRequire = 4;
    rows.at(2).passKeyRequire = 2;
    Controller().JointEvent();
    Record().numMasterPass = 6;
    Controller().RecalculateMasterPass();
    EXPECT_EQ(Record().levelMasterPass, 1);
    EXPECT_EQ(Record().numMasterPass, 2);
    Controller().RecalculateMasterPass();
    EXPECT_EQ(Record().levelMasterPass, 2);
    EXPECT_EQ(Record().numMasterPass, 0);
}

TEST_F(PassTest, BothProductsAreSoldFromThePassPopupAndThePremiumAddsThreeLevels) {
    OpenPassByItsButton();
    // Starting from 2 tells adding from setting: the premium pass must end at 2 + 3 = 5.
    Record().levelMasterPass = 2;
    game->TapWhenReady(ActivateButton());
    ASSERT_TRUE(Reaches("PopupMasterPassPurchase"));
    game->TapWhenReady("btnUltimate");
    game->TapWhenReady("btnStoreBuy");
    ASSERT_TRUE(game->WaitUntil([] { return Record().isMasterPassBonusUnlocked; }));
    game->Wait(1);
    EXPECT_EQ(Record().levelMasterPass, 5);
    EXPECT_EQ(Record().lastIAPPack, Config().shopConfig().passGiftPremiumPack.inappID);
    EXPECT_EQ(Record().numIAPTotal, 1);
    EXPECT_TRUE(Record().isPurchase);
    EXPECT_EQ(Pushed("masterpass_purchase"), 1);
    EXPECT_FALSE(game->IsShowing("PopupPurchased")) << "the pass shows the purchase itself";
    EXPECT_FALSE(game->IsShowing("PopupMasterPassPurchase"));
    EXPECT_TRUE(game->IsShowing("PopupMasterPass"));
    EXPECT_THAT(game->Texts(), testing::Contains("Activated"));

    EXPECT_FALSE(game->CanReach(ActivateButton()));
    // The button can no longer be reached by a tap, so its handler is called directly. It must
    // itself refuse to open the purchase popup once the track is unlocked.
    UI().popups->PopupMasterPass().m_btn_Actives.back()->onClick();
    game->Wait(1);
    EXPECT_FALSE(game->IsShowing("PopupMasterPassPurchase")) << "the track is open already";

    // A later key counts towards the row above the new level.
    Record().numMasterPass = Row(6).passKeyRequire - 1;
    Controller().AddMasterPass();
    EXPECT_EQ(Record().levelMasterPass, 6);

    // A new join puts the level back to 0, while the purchase count runs on from 1 to 2. That
    // makes the count a sound signal that the second product has arrived.
    Controller().JointEvent();
    BuyInSheet(Config().shopConfig().passGiftPack.inappID);
    ASSERT_TRUE(game->WaitUntil([] { return Record().numIAPTotal == 2; }));
    EXPECT_EQ(Record().levelMasterPass, 0) << "the normal pass adds no levels";
}

// Mended: a premium pass delivered with no pass running used to lose its levels to the next join.
TEST_F(PassTest, APremiumPassBoughtWithNoPassRunningJoinsFirstAndPaysOnceWhereverTheGameIsKilled) {
    ASSERT_FALSE(Record().isJoin);
    const std::string premium = Config().shopConfig().passGiftPremiumPack.inappID;
    int bought = 0;
    // The kill falls right after the click, then one, two and thirty frames later. The rounds
    // share one save, so levels add up: at three levels a purchase they reach 3, 6, 9 and 12. A
    // lost delivery would fall short and a repeated one would overshoot.
    for (const int framesAfterTap : {0, 1, 2, 30}) {
        SCOPED_TRACE(fmt::format("{} frames after the tap", framesAfterTap));
        Services().IAP().PurchaseProduct(premium);
        // The sheet needs a moment to appear, as the next line dereferences the button it finds
        // without a check.
        game->Wait(0.1f);
        // The click itself, since the driver's tap runs frames of its own.
        Scene::Root().FindChild("btnStoreBuy")->Get<Button>().onClick();
        ++bought;
        for (int frame = 0; frame < framesAfterTap; ++frame) game->Frame();
        game->KillAndRestart();
        Arrange();
        game->Wait(1);
        EXPECT_TRUE(Record().isJoin);
        EXPECT_EQ(Record().levelMasterPass, bought * MasterPassConstants::PREMIUM_LEVELS);
        EXPECT_TRUE(Record().isMasterPassBonusUnlocked);
        // The first purchase joins the pass and the later ones find it running, so the number of
        // joins stays at 1 through all four rounds.
        EXPECT_EQ(Record().numMasterPassJointTotal, 1);
    }
    OpenPassByItsButton();
    EXPECT_EQ(Record().levelMasterPass, bought * MasterPassConstants::PREMIUM_LEVELS) << "opening joins no new pass";
}

// The deadline is set one second ahead while a level is being played. The level's clock counts
// down, so a held clock stays near its old value and a running one falls below it.
TEST_F(PassTest, TheEndOverARunningLevelHoldsItsClockUntilItsRewardsAreTaken) {
    Controller().JointEvent();
    StartLevel(*game);
    Record().deadlineDate = Time::Now().AddSeconds(1);
    const float clock = StuffMode::Board().m_timePlay;
    ASSERT_TRUE(Reaches("PopupGetReward"));
    game->Wait(5);
    // The clock still runs for the second before the deadline, hence the allowance of 1.5. Had it
    // run through the five seconds of waiting as well, the difference would be about 6.
    EXPECT_NEAR(StuffMode::Board().m_timePlay, clock, 1.5f);
    EXPECT_FALSE(Record().isJoin);
    game->TapWhenReady("btnClaimMasterPass");
    ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupGetReward"); }, 10));
    game->Wait(3);
    EXPECT_LT(StuffMode::Board().m_timePlay, clock - 1) << "the clock runs again";
}

// The boolean passed to ClaimReward and isClaimedLevel picks the track: false for the free one,
// true for the paid one.
TEST_F(PassTest, AClaimPaysInItsOwnSaveAndIsRefusedOnceTakenOrOutOfReach) {
    OpenPassByItsButton();
    const int gold = PlayerData().gold;
    const int prize = Gold(Row(0).freeRewards);
    ASSERT_GT(prize, 0);
    game->TapWhenReady("m_btn_claimFree");
    // The game is killed shortly after the tap, so both the gold and the claimed mark must be in
    // the save by then.
    game->Wait(0.2f);
    game->KillAndRestart();
    Arrange();
    EXPECT_EQ(PlayerData().gold, gold + prize);
    EXPECT_TRUE(Record().isClaimedLevel(0, false));

    // Each call fails for its own reason: level 0 is already claimed, level 1 lies above the
    // current level 0, and the paid track hasn't been bought. Gold must stay at one prize.
    Controller().ClaimReward(Row(0), false, {});
    Controller().ClaimReward(Row(1), false, {});
    Controller().ClaimReward(Row(0), true, {});
    EXPECT_EQ(PlayerData().gold, gold + prize) << "claimed, not reached, and a locked track";
    EXPECT_FALSE(Record().isClaimedLevel(1, false));

    // A level of several rewards is paid before its reward popup plays, so a kill during the show loses nothing.
    const auto chest = std::ranges::find_if(Qelv::MasterPassController::dataConfig().MasterPassDayDatas,
                                            [](const MasterPassDayData& row) { return row.freeRewards.size() > 1; });
    ASSERT_NE(chest, Qelv::MasterPassController::dataConfig().MasterPassDayDatas.end());
    // The row is copied because it is read again after the restart, when the iterator may no
    // longer point into a live table.
    const MasterPassDayData row = *chest;
    Record().levelMasterPass = row.passLevel;
    const int before = PlayerData().gold;
    Controller().ClaimReward(row, false, {});
    // A single frame is enough to show the popup, and far too short for it to play out before the
    // kill.
    game->Frame();
    EXPECT_TRUE(game->IsShowing("PopupGetReward"));
    game->KillAndRestart();
    Arrange();
    EXPECT_EQ(PlayerData().gold, before + Gold(row.freeRewards));
    EXPECT_TRUE(Record().isClaimedLevel(row.passLevel, false));
}

// Mended: the deadline ended the pass before paying it and locked the paid track only at the claim, so a close in
// between lost the rewards or gave the next pass the track for free; and claims went on after the end.
TEST_F(PassTest, TheDeadlinePaysEveryUnclaimedRewardOnceAndClosesBothTracksInOneSave) {
    // Both rounds reach level 4 with the free reward of level 0 already taken. Due are the free
    // rewards of levels 1 to 4 and, with the paid track, the paid rewards of levels 0 to 4 plus
    // the 2000 bonus gold.
    for (const bool isPaid : {false, true}) {
        SCOPED_TRACE(isPaid ? "with the paid track" : "free track only");
        Controller().JointEvent();
        Record().levelMasterPass = 4;
        Record().isMasterPassBonusUnlocked = isPaid;
        Record().goldBonusMasterPass = 2000;
        Record().ClaimLevel(0, false);
        // Upgraded lives belong to the pass as well. Eight are set here so that the end has to
        // take the upgrade away and bring the count down to the ordinary maximum.
        PlayerData().isUpgradeLive = true;
        PlayerData().lives = 8;
        RaiseEvent(EventList::SAVE_DATA);
        const int due = Gold(Controller().UnclaimedRewards());
        int expected = 0;
        for (int level = 0; level <= 4; ++level) {
            if (level > 0) expected += Gold(Row(level).freeRewards);
            if (isPaid) expected += Gold(Row(level).passRewards);
        }
        EXPECT_EQ(due, expected + (isPaid ? 2000 : 0));
        OpenPassByItsButton();
        const int gold = PlayerData().gold;

        // Thirty-one days, in seconds, is one day beyond the pass's thirty. The single frame after
        // it must both pay and close the pass.
        game->Away(31 * 86400.0);
        game->Frame();
        EXPECT_EQ(PlayerData().gold, gold + due);
        EXPECT_FALSE(game->IsShowing("PopupMasterPass")) << "the end closes the pass";
        EXPECT_TRUE(game->IsShowing("PopupGetReward"));
        game->KillAndRestart();
        Arrange();
        game->Wait(1);
        // Nobody has pressed claim before the kill, so an equal sum here means the payment was
        // saved at the end itself and the restart didn't repeat it.
        EXPECT_EQ(PlayerData().gold, gold + due) << "paid once";
        EXPECT_FALSE(Record().isJoin);
        EXPECT_FALSE(Record().isMasterPassBonusUnlocked);
        EXPECT_EQ(Record().LevelNotClaim(), 5) << "the lists are empty";
        EXPECT_EQ(Record().numPendingOpenEvent, MasterPassConstants::WINS_BEFORE_REOPEN);
        EXPECT_FALSE(PlayerData().isUpgradeLive);
        EXPECT_EQ(PlayerData().lives, Controllers::Get<Qelv::LiveController>().LiveMax());

        Controller().ClaimReward(Row(1), false, {});
        EXPECT_EQ(PlayerData().gold, gold + due) << "no claim after the end";
        // Wins still pending would keep the home button hidden, and the second round opens the
        // pass by that button.
        Record().numPendingOpenEvent = 0;
    }
}

// The third win brings the button back but still gives no key; the fourth is the first that
// counts.
TEST_F(PassTest, AfterTheEndTheButtonRestsForThreeWinsThatGiveNoKey) {
    Controller().JointEvent();
    Record().deadlineDate = Time::Now().AddMinutes(-1);
    game->Wait(1);
    // The reward popup from the end would otherwise lie over the home screen while the wins are
    // played.
    UI().HideIfShowing("PopupGetReward");
    ASSERT_EQ(Record().numPendingOpenEvent, 3);
    // Joining during the rest gives the zeros below their meaning: a pass is running, so it is the
    // pending wins that hold the keys back.
    Controller().JointEvent();
    for (int win = 1; win <= 3; ++win) {
        WinToHome();
        EXPECT_EQ(UI().ScreenDecoration().btnMasterPass->node().ActiveSelf(), win == 3) << win;
        EXPECT_EQ(Record().numMasterPassTotal, 0) << win;
    }
    WinToHome();
    EXPECT_EQ(Record().numMasterPassTotal, 1);
}

// Adds access to the event panel in the start popup, and reduces what the panel shows to one
// string that a table of cases can compare.
class TeaserTest : public PassTest {
protected:
    void OpenStartPopup() {
        Home();
        game->TapWhenReady("btnPlay");
        ASSERT_TRUE(Reaches("PopupStartLevel"));
        game->Wait(0.5f);
    }
    static PanelEventDisplay& Panel() { return UI().popups->PopupStartLevel().m_panelEventDisplay; }
    // The offers have no event text, so they are checked first and reported by a fixed word. An
    // empty result means that the panel or its main part is inactive, whatever text it may still
    // hold.
    static std::string Shown() {
        const PanelEventDisplay& panel = Panel();
        if (panel.panelOffer->node().ActiveInHierarchy()) return "offers";
        return panel.node().ActiveInHierarchy() && panel.panelMain->ActiveInHierarchy() ? panel.textEvent->text : "";
    }
};

// Mended: the island's entry ignored the island's flag, and started a run that nothing would end.
TEST_F(TeaserTest, ShowsTheFirstEntryThatHoldsOnlyWithItsFlag) {
    struct Case {
        const char* name;
        bool hasFlag, hasIsland, isInIsland, isInPass, hasSegment;
        int bestLevel;
        bool hasNoAds;
        std::string shown;
    };
    // Each case takes away the reason for the entry before it, which fixes the order: island,
    // pass, segment offers, removal of ads. The last case isn't in the pass and still expects
    // nothing, so at a best level of 2 the pass isn't advertised either.
    const Case cases[] = {
        {"flag off", false, true, false, false, true, 19, false, ""},
        {"the island first", true, true, false, false, true, 19, false, "Treasure Island"},
        {"no island without its flag", true, false, false, false, true, 19, false, "Pass"},
        {"in the island, not in the pass", true, true, true, false, true, 19, false, "Pass"},
        {"the segment's offers next", true, true, true, true, true, 19, false, "offers"},
        {"then the removal of ads", true, true, true, true, false, 19, false, "No more ads"},
        {"nothing at all", true, true, true, true, false, 19, true, ""},
        {"no removal of ads below level 4", true, false, false, false, false, 2, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game().isHaveEventInfoInStartPopup = c.hasFlag;
        Game().isHaveTreasureIsland = c.hasIsland;
        PlayerData().islandIsJoinedEvent = c.isInIsland;
        Record().isJoin = c.isInPass;
        PlayerData().bestLevelStuff = c.bestLevel;
        PlayerData().isNoAds = c.hasNoAds;
        // Buttons without the segment mark are left as they are; the marked ones decide whether
        // there are offers to show.
        for (const Ref<ButtonIAPHome>& button : UI().ScreenDecoration().BtnsIAPHome()) {
            if (button->isUserSegment) button->node().SetActive(c.hasSegment);
        }
        // The popup is shown afresh for each case, as the panel makes its choice on opening. The
        // wait after hiding keeps one case's closing out of the next one's opening.
        UI().popups->PopupStartLevel().Show();
        game->Wait(0.5f);
        EXPECT_EQ(Shown(), c.shown);
        UI().popups->PopupStartLevel().Hide();
        game->Wait(1);
    }
}

TEST_F(TeaserTest, ItsButtonClosesTheStartPopupAndOpensThePassOnce) {
    Game().isHaveEventInfoInStartPopup = true;
    OpenStartPopup();
    ASSERT_EQ(Shown(), "Pass");
    game->Tap("btnAction");
    ASSERT_TRUE(Reaches("PopupMasterPass"));
    EXPECT_FALSE(game->IsShowing("PopupStartLevel"));
    EXPECT_FALSE(Panel().btnAction->interactable) << "a second press does nothing until the popup opens again";
    EXPECT_TRUE(Record().isJoin);
}

}  // namespace
}  // namespace Qelv
