/*
 * Plays the nine-card daily reward board from the home screen by tapping named buttons, then
 * compares the player's saved data with what was claimed. Tests set timeClaimDailyReward before
 * opening the board, because zero makes the first pick a special case, and several write a short
 * reward table so that the outcome is known. Those tables live in the shared config, so the
 * fixture keeps copies and puts them back on teardown. The kill tests cut the game off in mid-turn
 * and check that claims, counts and payments agree after the restart.
 */
#include <set>

#include "core/player/owed_payments.h"
#include "features/albums/collection_controller.h"
#include "features/albums/collection_picture.h"
#include "features/albums/popup_collection_card_open.h"
#include "features/daily_reward/daily_reward_config.h"
#include "features/daily_reward/popup_daily_reward.h"
#include "flow/rewards/popup_get_reward.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

using testing::Contains;

/// A returning player past the daily reward's unlock level, for whom every video plays to its end.
class DailyRewardTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(8);
        ASSERT_TRUE(Game().isHaveDailyReward && !Game().isHaveDailyRewardV2);
        // A copy, not a reference, because tests overwrite the config's table in place.
        m_Table = Config().DailyRewardConfig().rewards;
    }
    void TearDown() override {
        if (game) {
            // DailyRewardConfig() picks its table by isHaveCollection, so the flag has to be on
            // while the album table is written back and off again before the plain one is. In
            // another order one table would receive the other's entries.
            if (m_AlbumTable) {
                Game().isHaveCollection = true;
                Config().DailyRewardConfig().rewards = *m_AlbumTable;
                Game().isHaveCollection = false;
            }
            Config().DailyRewardConfig().rewards = m_Table;
        }
        LevelFlowTest::TearDown();
    }
    /// The albums on, and with them their own table of picks.
    void UseAlbums() {
        Game().isHaveCollection = true;
        // Read only after the flag is set, since the same call returned the plain table before. A
        // filled optional also tells TearDown that there is a second table to restore.
        m_AlbumTable = Config().DailyRewardConfig().rewards;
    }
    PopupDailyReward& Board() { return UI().popups->PopupDailyReward(); }
    void OpenBoard() {
        game->TapWhenReady("btnDailyReward");
        ASSERT_TRUE(Reaches("PopupDailyReward"));
        // The kill test follows with a plain Tap on a card, so it relies on this wait for the
        // board to be ready.
        game->Wait(2);
    }
    /// Turns a card and takes its reward, doubled or not.
    void Turn(int card, bool isDoubled = false) {
        game->TapWhenReady(fmt::format("btnCard{}", card));
        ASSERT_TRUE(Offers(isDoubled ? "btnGetX2" : "btnClaim"));
        game->Tap(isDoubled ? "btnGetX2" : "btnClaim");
        // The reward popup has to be gone before the album popup can be looked for or the board
        // tapped again.
        ASSERT_TRUE(game->WaitUntil([] { return !Shared::UI().IsShowing<PopupGetReward>(); }));
        game->Wait(0.5f);
        // A card pick goes on to show its album cards.
        if (game->IsShowing("PopupCollectionCardOpen")) {
            game->TapWhenReady("m_btnNext");
            game->Wait(1);
        }
    }
    void AnswerReminder() {
        // Without a reminder this does nothing, so it can be called whether or not the pick
        // brought one up.
        if (!game->CanReach("m_btnCloseRemind")) return;
        game->Tap("m_btnCloseRemind");
        game->Wait(0.5f);
    }
    // An unset claim list reads as an empty day, so tests can take its size without checking. The
    // result is a copy and doesn't follow later turns.
    std::vector<RewardClaimedData> Today() {
        return PlayerData().dailyRewardClaimed.value_or(std::vector<RewardClaimedData>{});
    }

private:
    std::vector<Reward> m_Table;
    std::optional<std::vector<Reward>> m_AlbumTable;
};

TEST_F(DailyRewardTest, ACardADayAndOneMorePerVideoUpToNineAllDifferentThenAFreshBoardAfterMidnight) {
    // Zero is a player who has never claimed, which brings in the rocket rule checked below. Tests
    // that want an ordinary pick set 3.
    PlayerData().timeClaimDailyReward = 0;
    OpenBoard();
    const int rockets = PlayerData().numRocketStuff;
    Turn(4);
    // The first card of a life is the table's rocket, whichever card it was.
    ASSERT_EQ(Today().size(), 1u);
    EXPECT_EQ(Today()[0].reward.type, RewardType::RocketStuff);
    // The index is the card's place on the board, here the tapped btnCard4, and not the reward's
    // place in the table.
    EXPECT_EQ(Today()[0].index, 4);
    EXPECT_EQ(PlayerData().numRocketStuff, rockets + 1);
    AnswerReminder();
    EXPECT_FALSE(game->CanReach("btnCard0"));

    // Card 4 is missing because it was turned above, so 1 + 8 turns make the nine counted below.
    // Each round opens with m_btnOpenNow, as the cards can't be reached until its video has
    // played.
    for (int card : {0, 1, 2, 3, 5, 6, 7, 8}) {
        game->TapWhenReady("m_btnOpenNow");
        game->Wait(1);
        Turn(card);
    }
    EXPECT_EQ(PlayerData().timeClaimDailyRewardToday, 9);
    // A set drops repeats, so nine ids from nine claims mean that no entry was given twice.
    std::set<std::string> ids;
    for (const RewardClaimedData& claimed : Today()) ids.insert(claimed.reward.trackingId);
    EXPECT_EQ(ids.size(), 9u);
    EXPECT_FALSE(game->CanReach("m_btnOpenNow"));
    EXPECT_EQ(Pushed("daily_reward_claim"), 9);

    // Past midnight, the next opening starts the day again.
    game->TapWhenReady("btnClose");
    game->Wait(1);
    game->Away(10 * 3600);
    game->Wait(1);
    // The new day is checked only after the board has been opened, because it is the opening that
    // clears yesterday's claims.
    OpenBoard();
    EXPECT_TRUE(Today().empty());
    EXPECT_TRUE(game->CanReach("btnCard0"));
}

TEST_F(DailyRewardTest, ADoubledPickShowsDoubledAndTheFirstCloseAsksForRemindersOnce) {
    PlayerData().timeClaimDailyReward = 3;
    // Cleared so that this pick brings up the reminder. Other tests set it to true to keep the
    // reminder off the board.
    PlayerData().isShowDailyRewardRemindTutorial = false;
    // With a single entry the pick is certain, whichever card is turned.
    Config().DailyRewardConfig().rewards = {{RewardType::Gold, 100, "gold_100"}};
    OpenBoard();
    const int gold = PlayerData().gold;
    // Scaled as this player's gold is.
    const int doubled = 2 * Config().DailyRewardConfig().Rewards().at(0).quantity;
    Turn(2, true);
    EXPECT_EQ(PlayerData().gold, gold + doubled);
    ASSERT_EQ(Today().size(), 1u);
    EXPECT_EQ(Today()[0].reward.quantity, doubled);
    EXPECT_THAT(game->Texts(), Contains(fmt::format("x{}", doubled)));

    // The reminder came after the pick; closing it, and then the board, closes.
    ASSERT_TRUE(game->CanReach("m_btnCloseRemind"));
    game->Tap("m_btnCloseRemind");
    EXPECT_TRUE(PlayerData().isShowDailyRewardRemindTutorial);
    game->Wait(0.5f);
    game->Tap("btnClose");
    game->Wait(1);
    EXPECT_FALSE(game->IsShowing("PopupDailyReward"));
}

TEST_F(DailyRewardTest, ATableOfFewerThanNineEndsTheDayWhenEachHasBeenGivenAndNeedsNoRocket) {
    // Drawing again while every entry was taken never ended; and with no rocket the first card was nothing.
    PlayerData().timeClaimDailyReward = 0;
    PlayerData().isShowDailyRewardRemindTutorial = true;
    // Two entries are used up after two turns, while seven cards are still face down.
    Config().DailyRewardConfig().rewards = {{RewardType::Gold, 10, "a"}, {RewardType::HintStuff, 1, "b"}};
    OpenBoard();
    Turn(0);
    game->TapWhenReady("m_btnOpenNow");
    game->Wait(1);
    Turn(1);
    EXPECT_EQ(Today().size(), 2u);
    EXPECT_FALSE(game->CanReach("m_btnOpenNow"));
    EXPECT_FALSE(game->CanReach("btnCard2"));
}

/// The pick, its reward and the day's count are in one save, so a game that ends at any frame of a turn has all of
/// them or none.
TEST_F(DailyRewardTest, AKillAtAnyMomentOfATurnPaysItOnce) {
    PlayerData().timeClaimDailyReward = 3;
    PlayerData().isShowDailyRewardRemindTutorial = true;
    // A restart goes back to the last save, so the values set above have to be in it before the
    // first kill.
    RaiseEvent(EventList::SAVE_DATA);
    game->Wait(0.5f);
    for (const int frames : {0, 1, 2, 3, 60, 200}) {
        SCOPED_TRACE(fmt::format("killed {} frames after the tap", frames));
        const int gold = PlayerData().gold, hints = PlayerData().numHintStuff;
        OpenBoard();
        // Each entry pays gold or hints, the two balances that are summed below, so whichever is
        // drawn makes paid positive and an unpaid turn leaves it at 0.
        Config().DailyRewardConfig().rewards = {
            {RewardType::Gold, 10, "a"}, {RewardType::HintStuff, 1, "b"}, {RewardType::Gold, 20, "c"}};
        game->Tap("btnCard0");
        // Single frames, not seconds, so that a kill can fall between the tap and the save.
        for (int frame = 0; frame < frames; ++frame) game->Frame();
        game->KillAndRestart();
        game->Wait(1);
        const auto today = Today();
        const int paid = (PlayerData().gold - gold) + (PlayerData().numHintStuff - hints);
        EXPECT_EQ(paid > 0, !today.empty());
        EXPECT_EQ(PlayerData().timeClaimDailyRewardToday, static_cast<int>(today.size()));
        // A round that paid ends the test. Earlier rounds, if there were any, have shown the other
        // outcome: no payment and no claim. Without a paying round the test fails, so it can't
        // pass on empty turns alone.
        if (!today.empty()) return;
    }
    FAIL() << "no turn reached the save";
}

TEST_F(DailyRewardTest, AnAlbumCardPickedAndNotYetSeenIsInTheAlbumAfterAKill) {
    UseAlbums();
    PlayerData().timeClaimDailyReward = 3;
    PlayerData().isShowDailyRewardRemindTutorial = true;
    CollectionDataSave& album = Shared::CollectionController().DataSave();
    // The exact count of one below holds only if the album starts empty.
    ASSERT_TRUE(album.claimedPicture.empty());
    OpenBoard();
    // With the albums on, this overwrites the album table, of which UseAlbums has kept a copy.
    Config().DailyRewardConfig().rewards = {{RewardType::Card, 1, "card_1"}};
    game->TapWhenReady("btnCard0");
    ASSERT_TRUE(Offers("btnClaim"));
    // The pick books its card as owed before it is drawn. The restart settles that debt, which is
    // why the picture appears below without a tap on btnClaim.
    EXPECT_EQ(OwedPayments().cardsToDraw, 1);
    game->KillAndRestart();
    game->Wait(1);
    EXPECT_EQ(Today().size(), 1u);
    EXPECT_EQ(Shared::CollectionController().DataSave().claimedPicture.size(), 1u);
    EXPECT_EQ(OwedPayments().cardsToDraw, 0);
    // A debt still in the save would be drawn again by this second restart.
    game->Restart();
    EXPECT_EQ(Shared::CollectionController().DataSave().claimedPicture.size(), 1u) << "drawn once";
}

TEST_F(DailyRewardTest, AnAlbumCardPickShowsItsCardsOnceAndOwesNothingAfter) {
    UseAlbums();
    PlayerData().timeClaimDailyReward = 3;
    PlayerData().isShowDailyRewardRemindTutorial = true;
    OpenBoard();
    Config().DailyRewardConfig().rewards = {{RewardType::Card, 2, "card_2"}};
    game->TapWhenReady("btnCard0");
    ASSERT_TRUE(Offers("btnGetX2"));
    game->Tap("btnGetX2");
    ASSERT_TRUE(game->WaitUntil([] { return Shared::UI().IsShowing<PopupCollectionCardOpen>(); }));
    const auto& slots = UI().popups->PopupCollectionCardOpen().m_imgCardOppens;
    // Two cards doubled by the video make 2 * 2 = 4, and only the slots that hold a card are
    // active.
    EXPECT_EQ(std::ranges::count_if(slots, [](const auto& slot) { return slot->node().ActiveSelf(); }), 4);
    EXPECT_EQ(OwedPayments().cardsToDraw, 0);
    // Killed with the cards still on show. Their debt was cleared before this point, so the
    // restart has none left to settle.
    game->KillAndRestart();
    game->Wait(1);
    EXPECT_EQ(OwedPayments().cardsToDraw, 0);
}

}  // namespace
}  // namespace Qelv
