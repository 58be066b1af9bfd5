/*
 * Drives the goods-sorting screens with taps and drags in a running game, then checks what the
 * player owns, what can be reached and whether the board runs. ScreensTest cases set counts and
 * flags on shared player and game data before they start a board. That data outlives a board, so a
 * case with several rounds sets it again for each one. FirstLevelTest instead starts a fresh game
 * and plays the scripted first level by its tutorial hand.
 */
#include "screens_test.h"

#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/screens/popup_unlock_item.h"
#include "modes/goods_sort/screens/stuff_tutorial.h"

namespace Qelv {
namespace {

TEST_F(ScreensTest, AHelperButtonSpendsOneAndLocksTheOthersUntilItIsDone) {
    // Pointers to the live counters, so one loop can set and read the count that belongs to each
    // button.
    const std::pair<const char*, int*> helpers[] = {{"btnHint", &Player().numHintStuff},
                                                    {"btnCleanUp", &Player().numCleanUpStuff},
                                                    {"btnRocket", &Player().numRocketStuff}};
    for (const auto& [button, owned] : helpers) {
        SCOPED_TRACE(button);
        *owned = 2;
        PlayLongLevel();
        game->Tap(button);
        EXPECT_EQ(*owned, 1);
        // Freeze is not in the table, so it can stand for "the others" in all three rounds.
        EXPECT_FALSE(game->CanReach("btnFreeze"));
        Settle();
        EXPECT_TRUE(game->CanReach("btnFreeze"));
        EXPECT_THAT(Tracked(), Has("use_helper"));
    }

    // The hint's end unlocks every button, that of the running freeze included.
    Player().numFreezeStuff = 2;
    game->Tap("btnFreeze");
    game->Tap("btnHint");
    Settle();
    // Calls the handler itself, so the press arrives whatever covers the button. The first tap
    // took the count from 2 to 1, and a press while the freeze runs must not take another.
    LevelScreen().btnFreezeState().button->onClick();
    EXPECT_EQ(Player().numFreezeStuff, 1);
}

// With no shop, a press on an empty helper gives one and costs no gold. With isHelperV3 it takes
// the 300 gold and starts the hint at once, so the count stays at 0.
TEST_F(ScreensTest, WithNoHelperLeftTheFlagsDecideWhatAPressDoes) {
    Player().numHintStuff = 0;
    Player().gold = 300;
    Flags().isHaveIAPShop = false;
    PlayLongLevel();
    TapAndWait("btnHint");
    EXPECT_EQ(Player().numHintStuff, 1) << "given for an ad, and not used yet";
    EXPECT_EQ(Player().gold, 300);

    // The screen has been wired by now, for the other layout.
    Flags().isHelperV3 = true;
    Player().numHintStuff = 0;
    PlayLongLevel();
    game->Tap("btnHint");
    EXPECT_TRUE(Board().IsHinting);
    EXPECT_EQ(Player().gold, 0);
    EXPECT_EQ(Player().numHintStuff, 0);
}

TEST_F(ScreensTest, BoughtHelpersAreCountedInAsTheyLand) {
    Player().numRocketStuff = 5;
    PlayLongLevel();
    bool isDone = false;
    std::vector<std::string> counts;
    // The player already owns all 5, the 3 still in flight included, so the label has to start at
    // 5 - 3 = 2 and rise with each landing.
    LevelScreen().PlayEatItemFakeEffect(RewardType::RocketStuff, 3, [&] { isDone = true; });
    game->WaitUntil([&] {
        const std::string& count = LevelScreen().btnRocketState().textCount->text;
        // Polled again and again; only a changed text is kept, so the list doesn't depend on how
        // long each count shows.
        if (counts.empty() || counts.back() != count) counts.push_back(count);
        return isDone;
    });
    EXPECT_THAT(counts, testing::ElementsAre("2", "3", "4", "5"));
}

TEST_F(ScreensTest, AHelperIsIntroducedOnceAndTheLevelGoesOnHoweverManyAreOwned) {
    const auto enter = [&](int level) {
        // levelStuff is the last level won, so entering level 2 stores 1.
        Player().levelStuff = level - 1;
        RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME_FROM_STARTPOPUP);
        Board().StartGameManual();
    };
    enter(2);
    game->Wait(1);
    EXPECT_TRUE(Reads("Collect 3 objects"));
    game->TapAt({20, 200});
    EXPECT_FALSE(IsRunning()) << "it can't be dismissed before the claim";
    const int hints = Player().numHintStuff;
    game->Tap("buttonClaim");
    game->Wait(3);
    // The claim alone doesn't resume the board: it stays paused, with the settings out of reach,
    // until the new helper is pressed.
    EXPECT_FALSE(IsRunning() || game->CanReach("m_btnSetting"));
    game->Tap("btnHint");
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Player().numHintStuff, hints - 1);
    enter(2);
    game->Wait(1);
    EXPECT_TRUE(IsRunning());

    // Claimed at once, with nothing to fly, it is over before its own delayed pause.
    Player().numFreezeStuff = 0;
    enter(3);
    // Pressed straight after entering, without a wait, so that the claim comes before the pause.
    LevelScreen().node().FindChild("buttonClaim")->Get<Button>().onClick();
    game->Wait(2);
    EXPECT_TRUE(IsRunning() && game->CanReach("btnHint"));
    EXPECT_FALSE(game->CanReach("btnRocket")) << "still locked";
}

TEST_F(ScreensTest, HiddenGoodsAreExplainedOnce) {
    auto level = MakeLevel({Sets(2), {}});
    level.isBlindLevel = true;
    PlayLongLevel();
    // The first round must pause until btnGotit is tapped; the second builds the same level again
    // and must run without it.
    for (const bool isFirst : {true, false}) {
        Board().CreateGame(level);
        Board().StartGameManual();
        game->Wait(0.5f);
        EXPECT_EQ(IsRunning(), !isFirst);
        EXPECT_FALSE(game->CanReach("btnGotit"));
        if (isFirst) game->TapWhenReady("btnGotit");
        EXPECT_TRUE(IsRunning());
    }
}

TEST_F(ScreensTest, TheEntryStepGoesStraightOnForFree) {
    Flags().isHaveStartLevelPopup = false;
    Player().gold = 70;
    // A value that differs from the expected 8, so the check below proves that the entry step
    // wrote it.
    Player().levelTracking = 1;
    RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME_POPUP, {nullptr, nullptr, false});
    game->Wait(3);
    EXPECT_THAT(game->Showing(), testing::ElementsAre("ScreenInGameStuffMode"));
    EXPECT_EQ(Player().levelTracking, 8);
    EXPECT_EQ(Player().gold, 70);
}

TEST_F(ScreensTest, UnlockedGoodsAreListedAfreshEachTime) {
    PopupUnlockItem& popup = Shared::UI().popups->PopupUnlockItem();
    const StuffModeConfig& config = *Shared::Config().stuffModeConfig;
    popup.Show(&config.itemSpritesUnlock30);
    popup.Show(&config.itemSpritesUnlock40);
    std::vector<Sprite> shown;
    for (const UnlockItem& item : popup.node().FindAllBelow<UnlockItem>()) shown.push_back(item.imgIcon->sprite);
    // Compares the whole list in order, so an icon left from the first Show() would fail it.
    EXPECT_EQ(shown, config.itemSpritesUnlock40);

    Flags().isLevelFlowUpdate = true;
    Player().levelStuff = Player().bestLevelStuff = 3;
    game->TapWhenReady("btnNext");
    EXPECT_THAT(game->Showing(), testing::ElementsAre("ScreenInGameStuffMode"));
}

// Starts without skipping levels, so each test begins on the first one with its tutorial hand.
class FirstLevelTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start().Wait(3);
    }
    static StuffModeGroup& Board() { return Qelv::StuffMode::Board(); }
    static Node& Hand() { return Board().m_stuffTut->m_tutHand; }
    // Goes from world to screen to window pixels, the units that Drag() takes.
    static Vec2 HandPixel() { return Screen::ToWindow(Vec2(Board().mainCamera->WorldToScreen(Hand().Position()))); }
};

TEST_F(FirstLevelTest, FollowingTheHandWinsTwelveGold) {
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(game->WaitUntil([] { return Hand().ActiveInHierarchy(); }, 2));
        // One whole stroke: it jumps back to the good right after it has reached the slot.
        Vec2 before = HandPixel(), now = before;
        // Each poll shifts the last position into "before". With the hand at x 300 on the slot and
        // then at 100 on the good, the jump of 200 ends the wait with before = 300 and now = 100.
        ASSERT_TRUE(game->WaitUntil([&] {
            before = std::exchange(now, HandPixel());
            return glm::distance(before, now) > 50;
        }));
        // "now" is the good and "before" the slot, hence the order.
        game->Drag(now, before);
        game->Wait(0.7f);
    }
    EXPECT_TRUE(game->WaitUntil([] { return Shared::PlayerData().levelStuff == 1; }, 5));
    EXPECT_EQ(Board().GoldEarn(), 12);
}

TEST_F(FirstLevelTest, StrayingEndsTheScript) {
    const auto& shelves = Board().m_stuffContainers;
    DragGood(*game, shelves.at(0), 1, shelves.at(2), 2);
    game->Wait(1);
    DragGood(*game, shelves.at(0), 0, shelves.at(1), 2);
    game->Wait(1);
    EXPECT_EQ(Board().GoldEarn(), 3);
    EXPECT_FALSE(Hand().ActiveInHierarchy());
}

}  // namespace
}  // namespace Qelv
