/*
 * Plays a joined season, or the month's chest, to its claim and checks that gold, wands, brooms
 * and cards arrive the right number of times. A test takes a baseline, lets the payment happen,
 * and plays the claim through the helpers that copy the data folder whenever a step changes it.
 * StartOn then boots the game on each copy, and the same sums are checked against the baseline.
 * The baseline must therefore be taken after the setup and before anything is paid. The tests of
 * the ad kill the game at one chosen moment instead.
 */
#include <filesystem>
#include <fstream>

#include "core/player/owed_payments.h"
#include "features/albums/collection_controller.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/popup_fake_leaderboard_result.h"
#include "play/level_flow/level_flow_test.h"
#include "ui/framework/popup_stack.h"

namespace Qelv {
namespace {

using namespace FakeLeaderboard;
namespace fs = std::filesystem;

// Eight days in seconds, 691200. The test of the popup queue covers the same span by moving the
// season's start back instead.
constexpr double kPastTheSeason = 8 * 24 * 3600.0;

/// What a season's end pays into the player's record.
struct Paid {
    int gold, wand, clean;

    static Paid Now() {
        const PlayerSecret& player = Shared::PlayerData();
        return {player.gold, player.numHintStuff, player.numCleanUpStuff};
    }
    // The record expected after the row was paid `times` times: 100 gold and a row of 50 paid
    // twice give 200. Cards are not part of it; CardsAccounted follows those.
    Paid Plus(const LeaderboardReward& reward, int times) const {
        return {gold + times * reward.gold, wand + times * reward.wand, clean + times * reward.clean};
    }
    bool operator==(const Paid&) const = default;
    friend void PrintTo(const Paid& paid, std::ostream* out) {
        *out << fmt::format("gold {}, wands {}, brooms {}", paid.gold, paid.wand, paid.clean);
    }
};

/// A joined season ends while the player is away; a kill at any frame from there to the claim is a start on the
/// files as that frame left them.
class SeasonEndTest : public LevelFlowTest {
protected:
    static FakeLeaderboardDataSave& Save() { return *FakeLeaderboardController().dataSave; }

    void TearDown() override {
        LevelFlowTest::TearDown();
        // The copies lie beside dataDir, because Keep copies dataDir recursively and would
        // otherwise put the older copies into each new one.
        fs::remove_all(dataDir + "-kept");
    }
    /// A player at the top of a joined season, with the price of first place known. The albums' variant decides
    /// whether the places pay cards.
    LeaderboardReward JoinAtTheTop(bool withAlbums = false) {
        StartAtHome(20);
        game->Run(withAlbums ? "variant AB_20241118_v2" : "variant AB_20241118_v1");
        EXPECT_EQ(Game().isHaveCollection, withAlbums);
        // The ad break on return pays gold of its own.
        Game().isHaveAdsBreak = false;
        game->Tap("m_btnLeaderboard");
        EXPECT_TRUE(game->WaitUntil([] { return Save().isJoinedTournament; }, 5));
        game->Wait(0.5f);
        game->Tap("m_btnHome");
        game->Wait(1);
        Save().userData->star = 5000;
        // The stars were set on the object in memory. The save event and a frame come before the
        // caller's first Keep, which sees nothing but files.
        RaiseEvent(EventList::SAVE_DATA);
        game->Frame();
        return *FakeLeaderboardController().dataConfig().GetRewardByRank(1);
    }
    // Reads the folder into a map from path to bytes and copies the folder only if that map
    // differs from the last one. Frames that write nothing thus add no state, which keeps down the
    // number of restarts at the end of a test.
    void Keep() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
            // SQLite rebuilds its -shm index when the database is opened, so a change in that file
            // alone makes no new state. The copy below still takes the file along.
            if (!entry.is_regular_file() || entry.path().string().ends_with("-shm")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        if (files == m_Last) return;
        m_Last = std::move(files);
        // The folder's name is its index in m_Kept, the same number that the traces of the restart
        // loops print.
        const fs::path copy = fs::path(dataDir + "-kept") / std::to_string(m_Kept.size());
        fs::create_directories(copy);
        fs::copy(dataDir, copy, fs::copy_options::recursive);
        m_Kept.push_back(copy);
    }
    void FramesKeeping(int frames) {
        while (frames-- > 0) {
            game->Frame();
            Keep();
        }
    }
    // The frames spent waiting for the button are not kept singly; what they change is caught
    // together with the press. Run FramesKeeping first where those frames matter. A failed
    // assertion leaves only this helper, and the calling test goes on.
    void TapKeeping(const std::string& name) {
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanReach(name); }));
        const auto buttons = game->Buttons();
        const auto button = std::ranges::find(buttons, name, &Driver::Reachable::name);
        game->Press(button->position);
        Keep();
        game->Release(button->position);
        Keep();
    }
    // Replaces the data folder with a kept state and boots on it. The running game has to be gone
    // first, so that it neither holds the files nor writes to them while they are swapped. `now`
    // sets the new game's clock, since a state saved before the season's end pays only if the
    // start comes after it.
    void StartOn(const fs::path& kept, DateTime now) {
        game.reset();
        for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
        fs::copy(kept, dataDir, fs::copy_options::recursive);
        Start({.now = now, .scripts = {{"ads", "watched"}}});
        // Set again for the new game, whose ad break would add gold that the sums do not expect.
        Game().isHaveAdsBreak = false;
        game->Wait(1);
    }

    /// Every card is in the albums, new or a duplicate worth its gold, or still owed. `gold` is what the player had
    /// besides the duplicates' gold.
    static int CardsAccounted(int gold) {
        const int duplicateGold = PlayerData().gold - gold + OwedPayments().cardDuplicateGold;
        // A remainder means that gold came from elsewhere, which the division below would round
        // away.
        EXPECT_EQ(duplicateGold % CollectionController::GOLD_PER_DUPLICATE, 0);
        return static_cast<int>(Shared::CollectionController().DataSave().claimedPicture.size()) +
               duplicateGold / CollectionController::GOLD_PER_DUPLICATE + OwedPayments().cardsToDraw;
    }

    std::vector<fs::path> m_Kept;

private:
    // What Keep saw last, by path; it is replaced only when a new state is copied.
    std::map<std::string, std::string> m_Last;
};

TEST_F(SeasonEndTest, TheResultShowsTheFinalPlaceAndPaysItsRowOnceAtAnyKill) {
    const LeaderboardReward first = JoinAtTheTop();
    // With a row of no gold, one payment and two would look the same in the gold.
    ASSERT_GT(first.gold, 0);
    const Paid before = Paid::Now();
    // State 0 is from before the season's end, so the restart on it has to find the season over
    // and pay by itself.
    Keep();
    game->Away(kPastTheSeason);
    // Taken after the time away, so that every restart below happens past the season's end.
    const DateTime later = Time::Now();
    ASSERT_TRUE(Reaches("PopupFakeLeaderboardResult"));
    // The row is paid by the time the result shows. The taps that follow only lead through the
    // views, and the same sum is expected after them.
    EXPECT_EQ(Paid::Now(), before.Plus(first, 1));
    EXPECT_FALSE(Save().isJoinedTournament);
    EXPECT_EQ(Save().userData->star, 0);
    EXPECT_THAT(game->Texts(), testing::Contains("#1"));

    TapKeeping("m_btnConfirmResultWeek");
    TapKeeping("m_btnConfirmChestOpen");
    // Up to 600 frames, one by one, so that a save in the middle of the flight to the ranks
    // becomes a state of its own.
    for (int frame = 0; frame < 60 * 10 && !game->IsShowing("PopupFakeLeaderboard"); ++frame) FramesKeeping(1);
    ASSERT_TRUE(game->IsShowing("PopupFakeLeaderboard"));
    EXPECT_EQ(Paid::Now(), before.Plus(first, 1));
    // The next opening joins the next season.
    ASSERT_TRUE(game->WaitUntil([] { return Save().isJoinedTournament; }, 5));

    // At least three states, so that the loop covers more than the one before the end and a single
    // later save.
    ASSERT_GT(m_Kept.size(), 2u);
    for (std::size_t index = 0; index < m_Kept.size(); ++index) {
        SCOPED_TRACE(fmt::format("the {}th state of {}", index, m_Kept.size()));
        StartOn(m_Kept[index], later);
        EXPECT_EQ(Paid::Now(), before.Plus(first, 1));
        EXPECT_FALSE(Save().IsNeedShowResult());
    }
}

TEST_F(SeasonEndTest, ThePlacesCardsAreOwedWithTheRowAndDrawnOnceAtAnyKill) {
    const LeaderboardReward first = JoinAtTheTop(true);
    ASSERT_GT(first.card, 0);
    const int goldBefore = PlayerData().gold;
    // The row's gold is counted as the player's own here, which leaves only the duplicates' gold
    // to be turned into cards.
    const auto cardsAccounted = [&] { return CardsAccounted(goldBefore + first.gold); };
    // CardsAccounted counts every claimed picture, so its result equals the place's cards only if
    // the albums start empty.
    ASSERT_EQ(Shared::CollectionController().DataSave().claimedPicture.size(), 0u);
    Keep();
    game->Away(kPastTheSeason);
    const DateTime later = Time::Now();
    ASSERT_TRUE(Reaches("PopupFakeLeaderboardResult"));
    EXPECT_EQ(OwedPayments().cardsToDraw, first.card) << "owed in the season end's save";

    TapKeeping("m_btnConfirmResultWeek");
    TapKeeping("m_btnConfirmChestOpen");
    for (int frame = 0; frame < 60 * 10 && !game->IsShowing("PopupCollectionCardOpen"); ++frame) FramesKeeping(1);
    ASSERT_TRUE(game->IsShowing("PopupCollectionCardOpen"));
    // By the time the cards are shown the debt is cleared, and they count as pictures or
    // duplicates' gold instead.
    EXPECT_EQ(OwedPayments().cardsToDraw, 0);
    FramesKeeping(60 * 5);
    TapKeeping("m_btnNext");
    for (int frame = 0; frame < 60 * 5 && !game->IsShowing("PopupFakeLeaderboard"); ++frame) FramesKeeping(1);
    ASSERT_TRUE(game->IsShowing("PopupFakeLeaderboard"));
    EXPECT_EQ(cardsAccounted(), first.card);

    for (std::size_t index = 0; index < m_Kept.size(); ++index) {
        SCOPED_TRACE(fmt::format("the {}th state of {}", index, m_Kept.size()));
        StartOn(m_Kept[index], later);
        game->Wait(1);
        EXPECT_EQ(cardsAccounted(), first.card);
        // While the result waits for its claim the cards may still be owed. Without it nothing is
        // left to tap that would draw them, so the start itself must have done it.
        if (!game->IsShowing("PopupFakeLeaderboardResult")) {
            EXPECT_EQ(OwedPayments().cardsToDraw, 0) << "drawn at start";
        }
    }
}

TEST_F(SeasonEndTest, TheAdPaysTheRowASecondTimeAndSavesIt) {
    const LeaderboardReward first = JoinAtTheTop();
    const Paid before = Paid::Now();
    game->Away(kPastTheSeason);
    ASSERT_TRUE(Reaches("PopupFakeLeaderboardResult"));
    game->TapWhenReady("m_btnConfirmResultWeek");
    game->TapWhenReady("m_btnGetX2");
    game->Frame();
    game->Frame();
    // Killed before the flight lands: both payments are in the save.
    game->KillAndRestart();
    game->Wait(1);
    EXPECT_EQ(Paid::Now(), before.Plus(first, 2));
}

TEST_F(SeasonEndTest, TheAdOwesThePlacesCardsASecondTime) {
    const LeaderboardReward first = JoinAtTheTop(true);
    const int goldBefore = PlayerData().gold;
    game->Away(kPastTheSeason);
    ASSERT_TRUE(Reaches("PopupFakeLeaderboardResult"));
    game->TapWhenReady("m_btnConfirmResultWeek");
    game->TapWhenReady("m_btnGetX2");
    game->Frame();
    // The debt grows by the same number again: a place worth 3 cards now owes 6. The restart below
    // has to draw them all.
    EXPECT_EQ(OwedPayments().cardsToDraw, 2 * first.card);
    game->KillAndRestart();
    game->Wait(1);
    EXPECT_EQ(CardsAccounted(goldBefore + 2 * first.gold), 2 * first.card);
    EXPECT_EQ(OwedPayments().cardsToDraw, 0);
}

TEST_F(SeasonEndTest, AResultAtStartAndTheRanksItLeadsToComeBeforeTheDaysOffers) {
    JoinAtTheTop();
    // Moves the season's start instead of the clock, so that the season is found over at the
    // restart and not during this session.
    Save().startTournamentTime = Time::Now().AddDays(-8);
    // The next start is the day's first, with the shop's offers queued.
    PlayerData().loginDays.reset();
    RaiseEvent(EventList::SAVE_DATA);
    game->Restart();
    ASSERT_TRUE(Reaches("PopupFakeLeaderboardResult"));
    const PopupStack& queue = UI().popups->PopupStack();
    // The offers must really be waiting, or the result coming first would prove nothing.
    ASSERT_FALSE(queue.popupStacks.empty());
    EXPECT_EQ(game->Showing().back(), "PopupFakeLeaderboardResult");

    game->TapWhenReady("m_btnConfirmResultWeek");
    game->TapWhenReady("m_btnConfirmChestOpen");
    ASSERT_TRUE(Reaches("PopupFakeLeaderboard"));
    EXPECT_EQ(game->Showing().back(), "PopupFakeLeaderboard");
    // The queue stays held while the ranks are open, and goes on only once they are closed.
    EXPECT_FALSE(queue.isShow);

    game->TapWhenReady("btnClose");
    ASSERT_TRUE(game->WaitUntil([&] { return queue.isShow; }, 3)) << "then the queue goes on";
}

TEST_F(SeasonEndTest, TheMonthsChestPaysItsRowWithItsCardsOnceAtAnyKillAndOnlyForAllFour) {
    StartAtHome(20);
    game->Run("variant AB_20241118_v2");
    Game().isHaveAdsBreak = false;
    // The month's chest is the row of rank 0; the places start at rank 1.
    const LeaderboardReward monthly = *FakeLeaderboardController().dataConfig().GetRewardByRank(0);
    ASSERT_GT(monthly.card, 0);
    auto& popup = *dynamic_cast<PopupFakeLeaderboardResult*>(UI().FindScreen<PopupFakeLeaderboardResult>());
    const DateTime now = Time::Now();
    // Claims the picture of the week's first day: weeks 1 to 4 give days 1, 8, 15 and 22, which
    // every month has.
    const auto claimWeek = [&](int week) { Save().PictureClaim(DateTime(now.Year(), now.Month(), 7 * week - 6)); };
    const Paid before = Paid::Now();
    const int goldBefore = PlayerData().gold;

    for (int week = 1; week <= 3; ++week) claimWeek(week);
    popup.ShowChallenge();
    game->Wait(1);
    EXPECT_THAT(game->Texts(), testing::Contains("Okey"));
    game->Tap("m_btnConfirmChallenge");
    game->Wait(1);
    EXPECT_FALSE(popup.IsShow) << "three pictures lead nowhere";
    EXPECT_EQ(Paid::Now(), before);

    claimWeek(4);
    RaiseEvent(EventList::SAVE_DATA);
    game->Frame();
    // The first kept state has all four pictures but no payment yet.
    Keep();
    popup.ShowChallenge();
    FramesKeeping(30);
    EXPECT_EQ(Paid::Now(), before.Plus(monthly, 1)) << "paid as the view shows";
    EXPECT_EQ(OwedPayments().cardsToDraw, monthly.card);
    TapKeeping("m_btnConfirmChallenge");
    for (int frame = 0; frame < 60 * 5 && !game->CanReach("m_btnConfirmChestOpen"); ++frame) FramesKeeping(1);
    TapKeeping("m_btnConfirmChestOpen");
    for (int frame = 0; frame < 60 * 10 && !game->IsShowing("PopupCollectionCardOpen"); ++frame) FramesKeeping(1);
    FramesKeeping(60 * 5);
    TapKeeping("m_btnNext");
    for (int frame = 0; frame < 60 * 5 && !game->IsShowing("PopupFakeLeaderboard"); ++frame) FramesKeeping(1);
    ASSERT_TRUE(game->IsShowing("PopupFakeLeaderboard"));
    EXPECT_EQ(CardsAccounted(goldBefore + monthly.gold), monthly.card);

    for (std::size_t index = 0; index < m_Kept.size(); ++index) {
        SCOPED_TRACE(fmt::format("the {}th state of {}", index, m_Kept.size()));
        StartOn(m_Kept[index], now);
        // The wands tell whether a state was saved before or after the payment, so the row has to
        // contain some. Brooms, gold and cards must then agree with them, which rules out a row
        // paid in part.
        const bool isPaid = Paid::Now().wand != before.wand;
        EXPECT_EQ(Paid::Now().wand, before.wand + (isPaid ? monthly.wand : 0));
        EXPECT_EQ(Paid::Now().clean, before.clean + (isPaid ? monthly.clean : 0));
        EXPECT_EQ(CardsAccounted(goldBefore + (isPaid ? monthly.gold : 0)), isPaid ? monthly.card : 0);
    }
}

}  // namespace
}  // namespace Qelv
