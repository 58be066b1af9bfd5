/*
 * Plays the endless treasure chain by taps on the home screen, its popup and the store sheet, then
 * checks that gold and the saved record agree. A test puts the record on a step with OpenAt(),
 * takes the front step with TapTake() and compares the result with that step's row in the table.
 * Many tests kill the game partway and start it again, because the payment and the move to the
 * next step must survive together or not at all. The fixture's accessors look the record, the
 * table and the popup up anew at each call, so nothing is held across a restart. The countdown
 * test at the end needs no running game.
 */
#include "engine/scene/scene.h"
#include "features/endless_treasure/endless_treasure_controller.h"
#include "features/endless_treasure/popup_endless_treasure.h"
#include "flow/home/screen_decoration.h"
#include "play/level_flow/level_flow_test.h"
#include "services/interfaces/in_app_purchase_service.h"
#include "services/store/iap_store_module.h"
#include "shop/catalogue/product_rules.h"
#include "shop/catalogue/shop_config.h"

namespace Qelv {
namespace {

class EndlessTest : public LevelFlowTest {
protected:
    // Home() comes last so that the home screen is shown again with the flags from Arrange()
    // already in force.
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(20);
        Arrange();
        Home();
    }
    /// The shipped flag, with nothing else asking for the player's attention at home.
    void Arrange() {
        Game().isHaveEndlessTreasure = true;
        Game().isHavePiggyBank = Game().isHaveIAPShop = Game().isHaveAdsBreak = Game().isHaveLevelRace = false;
        Game().isHaveTreasureIsland = Game().isHaveLeaderboard = Game().isHaveDailyQuest = false;
        PlayerData().hasRated = true;
    }
    // Shows the home screen anew, which is how the tests let it take up a changed level or record,
    // and gives it a second to settle.
    void Home() {
        UI().ShowScreen(UI().ScreenDecoration());
        game->Wait(1);
    }
    // The flags are put back straight after the restart, before the second of play, so that the
    // new start runs under the same conditions as SetUp() left.
    void Restart() {
        game->KillAndRestart();
        Arrange();
        game->Wait(1);
    }
    static Qelv::EndlessTreasureController& Controller() { return EndlessTreasureController(); }
    static EndlessTreaseDataSave& Record() { return Controller().DataSave(); }
    static const EndlessTreasureConfig& Table() { return Controller().DataConfig(); }
    static PopUpEndlessTreasure& Popup() { return UI().popups->PopUpEndlessTreasure(); }
    static int Gold() { return PlayerData().gold; }
    // Gives the quantity of the row's first gold reward, or 0 if it has none. The row must exist,
    // as the result of Row() is used without a check.
    static int GoldOf(int row) {
        const auto& rewards = Table().Row(row)->rewards;
        const auto gold = std::ranges::find(rewards, RewardType::Gold, &Reward::type);
        return gold == rewards.end() ? 0 : gold->quantity;
    }
    /// The first row from `from` on that is free or sold, plain or a chest.
    static int FindRow(bool isIAP, bool isChest, int from = 0) {
        for (int i = from; i < Table().RowCount(); ++i) {
            const EndlessTreasureData& row = *Table().Row(i);
            // A row without gold is passed over: its payment would not show in the balance, and a
            // step paid twice or never would look right.
            if (row.isIAP == isIAP && row.isChest == isChest && GoldOf(i) > 0) return i;
        }
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and the test goes on with row 0.
        ADD_FAILURE() << "the table has no such row";
        return 0;
    }
    /// Opens the popup by the home screen's button, on this step of a running chain.
    void OpenAt(int index) {
        // The index is written after the chain is started and before the popup is opened. A popup
        // opened on a closed record starts a new chain at step 0, and the index asked for would be
        // lost.
        if (!Record().isOpen) Record().OpenAndStartEvent();
        Record().currentEndlessTreasureIndex = index;
        // Saves the index set by hand, so that a test which kills the game later comes back to
        // this step.
        RaiseEvent(EventList::SAVE_DATA);
        game->TapWhenReady("btnEndlessTreasure");
        // A failed ASSERT leaves only this helper. The calling test runs on, already marked as
        // failed.
        ASSERT_TRUE(Reaches("PopUpEndlessTreasure"));
        game->Wait(1);
    }
    // Keeps the order of the popup's list, so the front is the step to take. Empty entries and
    // views whose node is switched off are left out.
    static std::vector<Ref<EndlessTreasureItem>> Shown() {
        std::vector<Ref<EndlessTreasureItem>> shown;
        for (const auto& item : Popup().listActiveEndlessTreasureItems) {
            if (item && item->node().ActiveSelf()) shown.push_back(item);
        }
        return shown;
    }
    static int ArrowsShown() {
        return static_cast<int>(
            std::ranges::count_if(Popup().listObjArrow, [](const Ref<Node>& arrow) { return arrow->ActiveSelf(); }));
    }
    /// Taps the take button of the first step on the path.
    void TapTake() {
        // Taps go by node name, and each step on the path has a take button of its own. A name
        // that is unique to the front one makes sure that no later step is tapped. The list must
        // not be empty.
        Node& button = Popup().listActiveEndlessTreasureItems.front()->btnGrantReward->node();
        button.name = "takeNow";
        game->TapWhenReady("takeNow");
    }
    /// Clicks the store sheet's buy button in this very frame.
    static void ConfirmInSheet() { Scene::Root().FindChild("btnStoreBuy")->Get<Button>().onClick(); }
    // Returns only once the reward popup has gone, so that checks made afterwards see the state
    // the claim leaves behind.
    void ClaimChest() {
        game->TapWhenReady("btnClaim");
        ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupGetReward"); }, 10));
    }
};

TEST_F(EndlessTest, TheButtonShowsFromTheUnlockLevelAndTheChainRunsSevenDaysFromItsFirstOpening) {
    // The button shows once the best level is one below the unlock level: with an unlock level of
    // 14, a best level of 12 hides it and 13 brings it up.
    ASSERT_EQ(Table().unlockLevel, 14);
    PlayerData().bestLevelStuff = 12;
    Home();
    EXPECT_FALSE(game->CanReach("btnEndlessTreasure"));
    PlayerData().bestLevelStuff = 13;
    Home();
    ASSERT_TRUE(game->CanReach("btnEndlessTreasure"));
    EXPECT_FALSE(Record().isOpen) << "offered, not started";

    // Read before the tap, so the difference checked below covers the whole opening and limits how
    // late the chain may start.
    const DateTime opened = Time::Now();
    game->TapWhenReady("btnEndlessTreasure");
    ASSERT_TRUE(Reaches("PopUpEndlessTreasure"));
    game->Wait(0.5f);
    EXPECT_TRUE(Record().isOpen);
    EXPECT_EQ(Record().currentEndlessTreasureIndex, 0);
    EXPECT_LT((Record().timeStart - opened).TotalSeconds(), 2);
    // A moment after the start, slightly less than seven full days are left, which reads as six
    // days and 23 hours.
    EXPECT_EQ(Popup().txtDeadlineTime->text, "6d 23h");
    game->Tap("btnClose");
    game->Wait(1);
    EXPECT_EQ(UI().ScreenDecoration().btnEndlessTreasure->m_txtTime->text, "6d 23h");

    // A delay of -1 stands while the chain runs. Wins are counted only after it has ended, when
    // the delay is 3.
    Controller().OnWinGame();
    EXPECT_EQ(Record().levelDelayOpen, -1) << "a win while the chain runs";

    // Exactly at its end, to the tick.
    Record().timeStart = Time::Now().AddHours(-Qelv::EndlessTreasureController::TIME_DEADLINE);
    // One frame is enough to end the chain, with the popup closed and without showing the home
    // screen again.
    game->Frame();
    EXPECT_FALSE(Record().isOpen);
    EXPECT_EQ(Record().levelDelayOpen, 3);
    Home();
    EXPECT_FALSE(game->CanReach("btnEndlessTreasure"));
    // The delay falls by one with each win, 3 to 2, 1 and 0, and at 0 the button is back. The wait
    // is there because the win need not be counted in the frame in which Win() returns.
    for (int win = 0; win < 3; ++win) {
        Win(10);
        ASSERT_TRUE(game->WaitUntil([&] { return Record().levelDelayOpen == 2 - win; }, 10)) << win;
        Home();
    }
    EXPECT_EQ(Record().levelDelayOpen, 0);
    // A leftover index makes the last check mean something: the 0 found there must come from the
    // new opening.
    Record().currentEndlessTreasureIndex = 9;
    ASSERT_TRUE(game->CanReach("btnEndlessTreasure"));
    game->TapWhenReady("btnEndlessTreasure");
    ASSERT_TRUE(Reaches("PopUpEndlessTreasure"));
    EXPECT_TRUE(Record().isOpen);
    EXPECT_EQ(Record().currentEndlessTreasureIndex, 0) << "a new chain starts at its first step";
}

TEST_F(EndlessTest, ThePathShowsSixStepsFromTheIndexFewerNearTheEndAndArrowsBetweenThem) {
    const int rows = Table().RowCount();
    struct Case {
        int index, steps, arrows;
    };
    // The path holds the smaller of six and the rows left, with one arrow fewer than steps. From
    // rows - 4 that gives four steps and three arrows, and the last row stands alone without an
    // arrow.
    for (const Case& c : {Case{0, 6, 5}, Case{rows - 4, 4, 3}, Case{rows - 1, 1, 0}}) {
        SCOPED_TRACE(c.index);
        OpenAt(c.index);
        const auto shown = Shown();
        ASSERT_EQ(static_cast<int>(shown.size()), c.steps);
        EXPECT_EQ(ArrowsShown(), c.arrows);
        for (int i = 0; i < c.steps; ++i) {
            EXPECT_EQ(shown[i]->index, c.index + i);
            EXPECT_EQ(shown[i]->IsLocked(), i > 0) << i;
        }
        game->Tap("btnClose");
        game->Wait(1);
    }
}

TEST_F(EndlessTest, AFreeStepIsPaidInTheSaveThatMovesTheChainOnWhereverTheGameIsKilled) {
    const int row = FindRow(false, false);
    // The kill comes this many frames after the tap, to catch the game before, during and after
    // the take.
    for (const int frames : {0, 1, 2, 30}) {
        SCOPED_TRACE(frames);
        OpenAt(row);
        const int gold = Gold();
        TapTake();
        for (int frame = 0; frame < frames; ++frame) game->Frame();
        Restart();
        // Either outcome is allowed, but the two halves must agree: the index has moved and the
        // gold is there, or neither has happened.
        const bool isTaken = Record().currentEndlessTreasureIndex == row + 1;
        EXPECT_EQ(Gold(), gold + (isTaken ? GoldOf(row) : 0));
        Home();
    }
    // After the longest wait the step must really be taken. Without this, a step that never pays
    // would pass every round above.
    EXPECT_EQ(Record().currentEndlessTreasureIndex, row + 1);

    // The taken step leaves the path, the next one is unlocked, and a new one comes in at the end.
    OpenAt(row);
    TapTake();
    game->Wait(3);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown.front()->index, row + 1);
    EXPECT_FALSE(shown.front()->IsLocked());
    EXPECT_EQ(shown.back()->index, row + 6);
    EXPECT_EQ(Popup().listEndlessTreasureItems.size(), 6u) << "the taken view is pooled once and forgotten";
}

TEST_F(EndlessTest, AFreeChestPaysOnceInTheSaveOfItsOpeningThroughSuddenEnds) {
    const int row = FindRow(false, true);
    // The seconds count from the moment the reward popup is up, so the kills fall between the
    // opening of the chest and its claim.
    for (const float seconds : {0.f, 0.5f, 1.5f, 3.f}) {
        SCOPED_TRACE(seconds);
        OpenAt(row);
        const int gold = Gold();
        TapTake();
        ASSERT_TRUE(Reaches("PopupGetReward"));
        game->Wait(seconds);
        Restart();
        const bool isTaken = Record().currentEndlessTreasureIndex == row + 1;
        EXPECT_EQ(Gold(), gold + (isTaken ? GoldOf(row) : 0));
        Home();
    }
    // Now the chest is played to its end without a kill. The claim must add nothing to what the
    // opening paid.
    OpenAt(row);
    const int gold = Gold();
    TapTake();
    ClaimChest();
    EXPECT_EQ(Gold(), gold + GoldOf(row));
    EXPECT_EQ(Record().currentEndlessTreasureIndex, row + 1);
}

TEST_F(EndlessTest, ABoughtStepIsPaidOnceWithThePopupOpenAndPlaysItsTakeWithoutAConfirmation) {
    for (const bool isChest : {false, true}) {
        SCOPED_TRACE(isChest);
        const int row = FindRow(true, isChest);
        const EndlessTreasureData& step = *Table().Row(row);
        OpenAt(row);
        const int gold = Gold();
        TapTake();
        game->TapWhenReady("btnStoreBuy");
        game->Wait(0.5f);
        // Checked before a chest is claimed, so the gold can only have come from the purchase. The
        // same sum is checked again after the claim, to show that it adds nothing.
        EXPECT_EQ(Gold(), gold + GoldOf(row)) << "paid by the purchase itself";
        EXPECT_EQ(Record().currentEndlessTreasureIndex, row + 1);
        EXPECT_EQ(Record().inappLastTime, step.inappID);
        EXPECT_FALSE(game->IsShowing("PopupPurchased"));
        if (isChest) ClaimChest();
        game->Wait(3);
        EXPECT_EQ(Gold(), gold + GoldOf(row)) << "the chest only shows what the purchase paid";
        EXPECT_EQ(Shown().front()->index, row + 1);
        game->Tap("btnClose");
        game->Wait(1);
    }
}

TEST_F(EndlessTest, ABoughtStepIsPaidOnceAfterAKillBeforeDeliveryOrDeliveredAtTheNextStart) {
    const int row = FindRow(true, false);
    int gold = Gold();
    int taken = 0;
    // The first number is how long the game lives after the buy, the second how long the next
    // start lives before it is killed too. With {0, 2} the purchase has two frames of the new
    // start in which to be delivered before the second kill.
    for (const auto& [framesAfterBuy, framesAfterStart] : {std::pair{0, 0}, {1, 0}, {0, 2}, {3, 5}, {30, 0}}) {
        SCOPED_TRACE(fmt::format("{} frames after the buy, {} after the start", framesAfterBuy, framesAfterStart));
        OpenAt(row);
        TapTake();
        // ConfirmInSheet() looks for the button at once and does not wait, so the sheet needs this
        // moment to come up.
        game->Wait(0.2f);
        ConfirmInSheet();
        for (int frame = 0; frame < framesAfterBuy; ++frame) game->Frame();
        game->KillAndRestart();
        for (int frame = 0; frame < framesAfterStart; ++frame) game->Frame();
        Restart();
        ++taken;
        EXPECT_FALSE(game->IsShowing("PopUpEndlessTreasure"));
        // Unlike a free step, a bought one has no second allowed outcome: whichever start delivers
        // it, the chain has moved on and the gold has come exactly once.
        EXPECT_EQ(Record().currentEndlessTreasureIndex, row + 1);
        EXPECT_EQ(Gold(), gold + GoldOf(row));
        EXPECT_EQ(Record().inappLastTime, Table().Row(row)->inappID);
        // Each round buys the same row again, so the balance after this payment is the base for
        // the next one.
        gold = Gold();
        Home();
    }
    EXPECT_EQ(taken, 5);
}

TEST_F(EndlessTest, APackThatIsNotTheStepToTakeIsRecordedButPaysNothing) {
    const int row = FindRow(true, false);
    const std::string later = Table().Row(FindRow(true, false, row + 1))->inappID;
    OpenAt(row);
    const int gold = Gold();
    // Hands the purchase to the store module directly, since the popup offers only the current
    // step for sale. The cast is to a reference and throws if the service is of another class.
    dynamic_cast<IapStoreModule&>(Services().IAP()).ProcessPurchase({*Services().IAP().GetProductById(later), "x"});
    game->Wait(1);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Record().currentEndlessTreasureIndex, row);
    EXPECT_EQ(Record().inappLastTime, later);
}

TEST_F(EndlessTest, TakingTheLastStepEndsTheChainAndAnIndexPastTheEndCountsAsAllTaken) {
    const int last = Table().RowCount() - 1;
    // The steps below claim a chest and use no store sheet, so they hold only while the table ends
    // in a free chest.
    ASSERT_TRUE(Table().Row(last)->isChest && !Table().Row(last)->isIAP);
    OpenAt(last);
    const int gold = Gold();
    TapTake();
    ClaimChest();
    game->Wait(3);
    EXPECT_TRUE(Popup().txtGrantAllReward->ActiveSelf());
    EXPECT_FALSE(Popup().imgBundleFlow->ActiveSelf());
    EXPECT_FALSE(Record().isOpen);
    // Taking everything starts the same delay of three wins as running out of time does.
    EXPECT_EQ(Record().levelDelayOpen, 3);
    EXPECT_EQ(Gold(), gold + GoldOf(last));

    // Killed between the last take and the end of the chain: the next opening ends it, and pays nothing again.
    for (const int index : {last + 1, last + 5}) {
        SCOPED_TRACE(index);
        Record().isOpen = true;
        Record().levelDelayOpen = -1;
        Record().currentEndlessTreasureIndex = index;
        RaiseEvent(EventList::SAVE_DATA);
        game->Frame();
        Restart();
        Home();
        const int before = Gold();
        game->TapWhenReady("btnEndlessTreasure");
        ASSERT_TRUE(Reaches("PopUpEndlessTreasure"));
        EXPECT_TRUE(Popup().txtGrantAllReward->ActiveSelf());
        EXPECT_TRUE(Shown().empty());
        EXPECT_FALSE(Record().isOpen);
        EXPECT_EQ(Record().levelDelayOpen, 3);
        EXPECT_EQ(Gold(), before);
        game->Tap("btnClose");
        game->Wait(1);
    }
}

TEST_F(EndlessTest, TheOpeningIsTrackedWithTheLastPackBought) {
    OpenAt(0);
    const auto first = game->Run("events");
    EXPECT_THAT(first, testing::HasSubstr(R"("last_buy":"0")"));
    game->Tap("btnClose");
    game->Wait(1);
    // The id is written only after the first opening, so finding it in the events proves that the
    // second opening read the record afresh.
    Record().inappLastTime = "endless_step_1";
    OpenAt(0);
    EXPECT_THAT(game->Run("events"), testing::HasSubstr(R"("last_buy":"endless_step_1")"));
}

TEST_F(EndlessTest, TheStoreKnowsEveryPackAsAConsumableWithoutRewardsAndOtherIdsAreNoPacks) {
    const auto packs = Table().GetAllIAPIDs();
    ASSERT_EQ(packs.size(), 7u);
    for (const InappProduct& pack : packs) {
        SCOPED_TRACE(pack.inappID);
        EXPECT_EQ(pack.type, InputType::Other);
        EXPECT_EQ(pack.productType, 0);
        EXPECT_GT(pack.price, 0);
        // The rewards lie in the chain's own rows, and the step pays them when it is bought. The
        // pack itself must carry none.
        EXPECT_TRUE(pack.rewards.empty());
        EXPECT_NE(Services().IAP().GetProductById(pack.inappID), nullptr);
        const auto all = Config().shopConfig().allPack();
        EXPECT_EQ(std::ranges::count(all, pack.inappID, &InappProduct::inappID), 1) << "unique in the catalogue";
    }
    EXPECT_FALSE(Table().GetEndlessPack("gold_1"));
    EXPECT_TRUE(Table().GetEndlessPack(packs.back().inappID));
}

TEST(EndlessCountdown, RecountsWhenItsLastUnitChangesButAtMostOnceASecond) {
    struct Case {
        TimeSpan left;
        float seconds;
    };
    // The expected values are the seconds beyond the last full hour, but at least 1. An hour, 30
    // minutes and 5 seconds gives 1805 and 59:59 gives 3599, while two days and zero have no
    // remainder and give 1.
    for (const Case& c : {Case{TimeSpan::FromDays(2), 1}, Case{TimeSpan::FromSeconds(3599), 3599},
                          Case{TimeSpan::FromSeconds(3600 + 30 * 60 + 5), 1805}, Case{TimeSpan{}, 1}}) {
        EXPECT_EQ(EndlessTreasureTimesCountdown::RepeatSeconds(c.left), c.seconds) << c.left.TotalSeconds();
    }
}

}  // namespace
}  // namespace Qelv
