// A game that ends at any frame of a payout has paid it once or not at all, and a payout not made is still on offer.

#include <filesystem>
#include <fstream>

#include "core/player/player_secret_daily_challenge.h"
#include "core/player/race_save_data.h"
#include "features/albums/collection_controller.h"
#include "features/albums/collection_data_save.h"
#include "features/daily_quests/daily_task_controller.h"
#include "features/daily_reward/daily_reward_v2_controller.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_data_save.h"
#include "features/race/race_controller.h"
#include "features/treasure_island/treasure_island_controller.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "play/robustness/robustness_test.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

namespace fs = std::filesystem;

/// Everything the player owns that a payout can add to.
using Holdings = std::map<std::string, int>;

int CalendarDaysDone() {
    int days = 0;
    for (int month = 1; month <= 12; ++month) days += Shared::DataDailyChallenge().GetCountCompletedOfMonth(month);
    return days;
}

Holdings Now() {
    const PlayerSecret& player = Shared::PlayerData();
    return {{"gold", player.gold},
            {"hammers", player.currentHammer},
            {"lives", player.lives},
            {"hints", player.numHintStuff},
            {"freezes", player.numFreezeStuff},
            {"brooms", player.numCleanUpStuff},
            {"rockets", player.numRocketStuff},
            {"doublers", player.numBoosterX2GoldStuff},
            {"clocks", player.numBoosterAddTimeStuff},
            {"wands", player.numBoosterSuperWand},
            {"no ads", player.isNoAds},
            {"unlimited lives", player.liveUnlimitTime > Time::Now().Ticks()},
            {"albums", static_cast<int>(Shared::CollectionController().DataSave().claimedAlbum.size())},
            {"pass levels", Shared::MasterPassController().dataSave().levelMasterPass},
            {"pass bonus", Shared::MasterPassController().dataSave().isMasterPassBonusUnlocked},
            // A day won and left open could be won and paid again.
            {"calendar days", CalendarDaysDone()}};
}

/// What grew or shrank from `before` to `after`.
Holdings Change(const Holdings& before, const Holdings& after) {
    Holdings change;
    for (const auto& [what, count] : after) {
        if (count != before.at(what)) change[what] = count - before.at(what);
    }
    return change;
}

struct Payout {
    const char* name;
    int level;
    /// The flags and the situation; the flags are given again at every start, as a variant would.
    void (*flags)();
    void (*arrange)(Driver&);
    /// From home to the payout's first button, by taps; a step with a space in it is a command.
    std::vector<std::string> open;
    /// The first starts the payout; each of the others is tapped once it can be reached.
    std::vector<std::string> claim;
    /// A wheel pays what it draws, so only that it paid is compared.
    bool isPrizeDrawn = false;
    /// Brings up what has no button of its own at home.
    void (*show)() = nullptr;
    /// What earns the payout, where that is not a tap on its first button, as a level's win: the ends start there.
    void (*earn)(Driver&) = nullptr;
};

constexpr int kShares = 3;

class PayoutEndTest : public PlayTest, public Shared, public testing::WithParamInterface<std::tuple<Payout, int>> {
protected:
    const Payout& Row() const { return std::get<0>(GetParam()); }

    void Launch() {
        Start({.seed = 3, .scripts = {{"ads", "watched"}}});
        Row().flags();
    }

    /// The situation just before the payout, saved and kept aside.
    void Arrange() {
        Start({.seed = 3, .scripts = {{"ads", "watched"}}}).SkipToLevel(Row().level);
        Row().flags();
        PlayerData().hasRated = true;
        Row().arrange(*game);
        game->Wait(1);
        game.reset();
        fs::copy(dataDir, m_Kept.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    void BackToTheKeptSave() {
        game.reset();
        fs::remove_all(dataDir);
        fs::copy(m_Kept.Path(), dataDir, fs::copy_options::recursive);
        Launch();
        game->Wait(1);
    }

    void Open() {
        if (Row().show) Row().show();
        for (const std::string& step : Row().open) {
            if (step.find(' ') != std::string::npos) {
                Do(step);
            } else if (Row().earn || !game->CanReach(Row().claim.front())) {
                // Unless the popup has come up by itself.
                game->TapWhenReady(step);
            }
        }
        if (Row().earn) return;
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanReach(Row().claim.front()); }, 10))
            << Row().claim.front() << " is not on offer";
        // A popup takes no taps while it opens.
        game->Wait(1);
    }

    /// Taps through the payout to its end: what it had paid since `before` by each of its buttons and in all, and how
    /// long it took. Some pay as they come up, as a season's result does.
    std::pair<std::vector<Holdings>, float> PayInFull(const Holdings& before) {
        Open();
        std::vector<Holdings> paid{Change(before, Now())};
        auto next = Row().claim.begin();
        // Timed from the payout's first frame: an absence that earns it is not part of it.
        if (Row().earn) Row().earn(*game);
        const double start = Time::RealSinceStart();
        if (!Row().earn) game->TapWhenReady(*next++);
        for (; next != Row().claim.end(); ++next) {
            if (!game->WaitUntil([&] { return game->CanReach(*next); }, 10)) continue;
            paid.push_back(Change(before, Now()));
            game->TapWhenReady(*next);
        }
        game->Wait(3);
        const auto seconds = static_cast<float>(Time::RealSinceStart() - start);
        game->Restart();
        Row().flags();
        game->Wait(1);
        paid.push_back(Change(before, Now()));
        return {paid, seconds};
    }

    /// Taps the payout's buttons as they come, and ends the game at a random frame of this test's share of it.
    void EndPartWay(float seconds) {
        const float share = (static_cast<float>(std::get<1>(GetParam())) + game->Chance().Value()) / kShares;
        auto next = Row().claim.begin();
        if (Row().earn) {
            Row().earn(*game);
            // The win's own frame, which saves it.
            game->Frame();
        } else {
            game->Tap(*next++);
        }
        const double end = Time::RealSinceStart() + seconds * share * share;
        while (Time::RealSinceStart() < end) {
            if (next != Row().claim.end() && game->CanReach(*next)) {
                game->Tap(*next++);
            } else {
                game->Frame();
            }
        }
        game->KillAndRestart();
        Row().flags();
        game->Wait(2);
    }

private:
    TemporaryFolder m_Kept;
};

TEST_P(PayoutEndTest, PaysOnceOrLeavesItOnOffer) {
    Arrange();
    BackToTheKeptSave();
    const auto [paid, seconds] = PayInFull(Now());
    ASSERT_FALSE(paid.back().empty()) << "the payout paid nothing";

    BackToTheKeptSave();
    const Holdings before = Now();
    Open();
    EndPartWay(seconds);
    const Holdings after = Now();
    const Holdings change = Change(before, after);
    if (change.empty()) {
        ASSERT_FALSE(Row().earn) << "what was earned is gone";
        // Nothing was paid, so the payout is still there to be taken.
        Open();
        game->KillAndRestart();
        Row().flags();
    } else if (Row().isPrizeDrawn) {
        for (const auto& [what, count] : change) EXPECT_GT(count, 0) << what << " was lost";
    } else {
        // In full, or as far as one of its buttons had got.
        EXPECT_THAT(paid, testing::Contains(change));
    }
    // And the next start pays nothing again.
    game->KillAndRestart();
    Row().flags();
    game->Wait(2);
    EXPECT_EQ(Now(), after);
    ReachLevel(*game);
}

void ShippedFlags() {}

void IslandFlags() {
    Shared::Game().isHaveTreasureIsland = true;
    Shared::Game().isHaveTreasureIslandV2 = false;
}

/// A run at its seventh win, its prize not yet paid.
void IslandAtItsEnd(Driver&) {
    Shared::TreasureIslandController().StartNewEvent();
    PlayerSecret& player = Shared::PlayerData();
    player.islandStep = 2;
    player.islandWinCount = 7;
    player.islandIsUpdate = true;
    player.islandLastGameResult = false;
}

void PassFlags() {
    Shared::Game().isHaveMasterPass = true;
    Shared::Game().isHaveNavigation = false;
}

/// The ad break on return pays gold of its own.
void NoAdBreak() {
    Shared::Game().isHaveAdsBreak = false;
}

/// At the top of a joined season.
void JoinedAtTheTop(Driver& game) {
    game.Run("variant AB_20241118_v1");
    NoAdBreak();
    game.TapWhenReady("m_btnLeaderboard");
    game.WaitUntil([] { return Shared::FakeLeaderboardController().dataSave->isJoinedTournament; }, 5);
    game.Wait(0.5f);
    game.TapWhenReady("m_btnHome");
    game.Wait(1);
    Shared::FakeLeaderboardController().dataSave->userData->star = 5000;
}

void RaceFlags() {
    Shared::Game().isHaveLevelRace = true;
}

/// First at the tenth win, and the result not yet claimed.
void RaceWon(Driver& game) {
    Race::RaceController& race = Shared::RaceController();
    race.StartRace();
    for (CandidateSave& entry : race.raceSaveData->candicates) {
        if (entry.isBot) entry.id = 10;
        if (!entry.isBot) entry.progress = 9;
    }
    race.OnWinGame();
    game.Wait(2);
}

const Payout kPayouts[] = {
    {"DailyReward",
     30,
     [] { Shared::Game().isHaveDailyReward = true, Shared::Game().isHaveDailyRewardV2 = false; },
     [](Driver&) {
         Shared::PlayerData().timeClaimDailyReward = 3;
         Shared::PlayerData().isShowDailyRewardRemindTutorial = true;
     },
     {"btnDailyReward", "wait 2"},
     {"btnCard0", "btnClaim", "m_btnNext"},
     true},
    {"DailyRewardInItsSecondVariant",
     30,
     [] { Shared::Game().isHaveDailyRewardV2 = true; },
     [](Driver&) {
         Shared::DailyRewardV2Controller().Data().isShowNotificationPopup = true;
         Shared::DailyRewardV2Controller().Data().tutStep = 2;
     },
     {"raise GamePlay.SHOW_DECO", "dailyRewardV2HomeButton", "wait 1"},
     {"btnClaim"}},
    {"Quest",
     30,
     [] { Shared::Game().isHaveDailyQuest = true; },
     [](Driver&) {
         using namespace DailyTask;
         DailyTasksConfig& pool = Shared::DailyTaskController().DataConfig();
         pool.taskDiffConfig = {{DailyTaskDifficult::One, 4, {{RewardType::Gold, 25}}},
                                {DailyTaskDifficult::Complete, 0, {{RewardType::Gold, 300}}}};
         pool.tasksConfig = {{.id = "win", .taskType = DailyTaskType::WinLevel, .desc = "Win {0}", .one = 1},
                             {.id = "helper", .taskType = DailyTaskType::UseHelper, .desc = "Use {0}", .one = 1},
                             {.id = "play", .taskType = DailyTaskType::PlayLevel, .desc = "Play {0}", .one = 1},
                             {.id = "boost", .taskType = DailyTaskType::UseBooster, .desc = "Boost {0}", .one = 1}};
         pool.tasksConfig.push_back({.id = "all", .taskType = DailyTaskType::Complete, .desc = "Claim {0}"});
         Shared::DailyTaskController().ResetTasks();
         RaiseEvent(DailyTasksEventList::UPDATE_TASK, {nullptr, DailyTaskType::WinLevel});
     },
     {"wait 1", "btnDailyQuest"},
     {"m_btn_claim", "btnClaim"}},
    {"WheelSpin",
     30,
     [] { Shared::Game().isHaveLuckyWheel = true; },
     [](Driver&) { Shared::PlayerData().luckyWheelItemEatCount = 30; },
     {"wait 1"},
     {"btnFree", "btnClaim"},
     true,
     [] { Shared::UI().popups->PopupLuckyWheel().Show(); }},
    {"FullAlbum",
     30,
     [] { Shared::Game().isHaveCollection = true; },
     [](Driver&) {
         for (int picture = 0; picture < CollectionController::PICTURE_PER_ALBUM; ++picture)
             Shared::CollectionController().DataSave().ClaimPicture(1, picture);
     },
     {"raise GamePlay.SHOW_DECO", "wait 1", "m_btnCollection", "m_btn", "wait 0.5"},
     {"m_btn_ClaimAlbumView", "btnClaim"}},
    // The season ends while the player is away, and pays as its result comes up.
    {"LeaderboardSeason",
     30,
     NoAdBreak,
     JoinedAtTheTop,
     {},
     {"m_btnConfirmResultWeek", "m_btnGetX2"},
     false,
     nullptr,
     [](Driver& game) { game.Away(691200); }},
    {"EndlessTreasureStep",
     30,
     [] { Shared::Game().isHaveEndlessTreasure = true; },
     [](Driver&) {},
     {"btnEndlessTreasure", "wait 1"},
     {"btnGrantReward", "btnStoreBuy", "btnClaim"}},
    {"Pass",
     30,
     [] { Shared::Game().isHaveMasterPass = true; },
     [](Driver&) {},
     {"btnMasterPass"},
     {"m_btn_claimFree"}},
    {"RaceResult", 30, RaceFlags, RaceWon, {}, {"btnOK", "btnClaim"}},
    {"IslandPrize", 30, IslandFlags, IslandAtItsEnd, {"wait 5", "btnTreasureIsland"}, {"m_btnWinNext"}},
    {"IslandPrizeDoubledByItsAd", 30, IslandFlags, IslandAtItsEnd, {"wait 5", "btnTreasureIsland"}, {"m_btnWinx2"}},
    // A calendar day's win pays as it is saved; its claim's multiplier is wherever the needle stood.
    {"CalendarDayWin",
     30,
     [] { Shared::Game().isHaveBlindMode = true; },
     [](Driver&) {},
     {"btnBlindMode", "m_BtnPlay", "btnGotit", "wait 1"},
     {"btnNext"},
     false,
     nullptr,
     [](Driver& game) { game.Run("raise GamePlay.LEVEL_WIN"); }},
    {"CalendarDayWinDoubledByItsAd",
     30,
     [] { Shared::Game().isHaveBlindMode = true; },
     [](Driver&) {},
     {"btnBlindMode", "m_BtnPlay", "btnGotit", "wait 1"},
     {"btnGetX2Decor"},
     true,
     nullptr,
     [](Driver& game) { game.Run("raise GamePlay.LEVEL_WIN"); }},
    {"GoodSortDayWin",
     30,
     [] { Shared::Game().isHaveGoodSortMode = true; },
     [](Driver&) {},
     {"raise GamePlay.START_GOOD_SORT_GAME 3 10", "wait 2"},
     {"btnNext"},
     false,
     nullptr,
     [](Driver&) { Pool::Require<GoodSortGroup>().OnGameWin(); }},
    {"GoldenPass",
     30,
     PassFlags,
     [](Driver&) {},
     {"btnMasterPass", "wait 1", "m_btn_Active_type1"},
     {"btnNormal", "btnStoreBuy"}},
    {"UltimatePass",
     30,
     PassFlags,
     [](Driver&) {},
     {"btnMasterPass", "wait 1", "m_btn_Active_type1"},
     {"btnUltimate", "btnStoreBuy"}},
    {"PiggyBank",
     30,
     [] { Shared::Game().isHavePiggyBank = true; },
     [](Driver&) { Shared::PlayerData().piggyBankCoin = Shared::Config().piggyBankConfig->Capacity(); },
     {"btnPiggyBank"},
     {"m_btnNext", "btnStoreBuy", "btnClose"}},
    {"GoldFromTheShop", 30, ShippedFlags, [](Driver&) {}, {"m_btnShop", "m_btnBuys"}, {"btnStoreBuy", "btnClose"}},
    {"NoAds", 30, ShippedFlags, [](Driver&) {}, {"btnOfferNoAds"}, {"btnNoAds", "btnStoreBuy", "btnClose"}},
    {"StarterPack", 30, ShippedFlags, [](Driver&) {}, {"btnOfferStarter"}, {"m_btnBuys", "btnStoreBuy", "btnClose"}},
    {"Bundle", 30, ShippedFlags, [](Driver&) {}, {"btnOfferBundle"}, {"m_btnBuys", "btnStoreBuy", "btnClose"}},
};

INSTANTIATE_TEST_SUITE_P(Payouts, PayoutEndTest,
                         testing::Combine(testing::ValuesIn(kPayouts), testing::Range(0, kShares)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

/// An end that falls while the game is closed, and is settled by the first start after it.
struct EndWhileAway {
    const char* name;
    void (*flags)();
    void (*arrange)(Driver&);
    double seconds;
    /// Each is tapped if it comes within a few seconds.
    std::vector<std::string> claim;
};

/// Ends the game at every frame of that first start that left the files different, and starts again on each.
class EndAtStartTest : public PlayTest, public Shared, public testing::WithParamInterface<EndWhileAway> {
protected:
    const EndWhileAway& Row() const { return GetParam(); }

    void Arrange() {
        Start({.seed = 3, .scripts = {{"ads", "watched"}}}).SkipToLevel(30);
        Row().flags();
        PlayerData().hasRated = true;
        Row().arrange(*game);
        RaiseEvent(EventList::SAVE_DATA);
        game->Wait(1);
        m_Before = Now();
        m_Later = Time::Now().AddSeconds(Row().seconds);
        game.reset();
        Keep();
    }

    /// Starts on the files of that state, from the first frame.
    void StartOn(const fs::path& files) {
        game.reset();
        fs::remove_all(dataDir);
        fs::copy(files, dataDir, fs::copy_options::recursive);
        game = std::make_unique<Driver>(
            Driver::Options{.dataDir = dataDir, .now = m_Later, .seed = 3, .scripts = {{"ads", "watched"}}});
        Row().flags();
    }

    /// Plays the start through, keeping its states if asked, and answers what it paid in all.
    Holdings Settle(bool isKeeping) {
        const auto frame = [&] {
            game->Frame();
            if (isKeeping) Keep();
        };
        if (isKeeping) Keep();
        for (int frames = 0; frames < 60 * 6 && game->Showing().empty(); ++frames) frame();
        Row().flags();
        for (const std::string& step : Row().claim) {
            for (int frames = 0; frames < 60 * 6 && !game->CanReach(step); ++frames) frame();
            if (!game->CanReach(step)) continue;
            const auto buttons = game->Buttons();
            const Vec2 at = std::ranges::find(buttons, step, &Driver::Reachable::name)->position;
            game->Press(at);
            if (isKeeping) Keep();
            game->Release(at);
            if (isKeeping) Keep();
        }
        for (int frames = 0; frames < 60 * 3; ++frames) frame();
        game->Restart();
        Row().flags();
        game->Wait(1);
        return PaidSoFar();
    }

    Holdings PaidSoFar() const { return Change(m_Before, Now()); }

    /// A copy of the files, unless they are as the last copy left them.
    void Keep() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
            if (!entry.is_regular_file() || entry.path().string().ends_with("-shm")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), dataDir).string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        if (files == m_Last) return;
        m_Last = std::move(files);
        const fs::path copy = fs::path(m_Kept.Path()) / std::to_string(kept.size());
        fs::copy(dataDir, copy, fs::copy_options::recursive);
        kept.push_back(copy);
    }

    std::vector<fs::path> kept;

private:
    Holdings m_Before;
    DateTime m_Later;
    std::map<std::string, std::string> m_Last;
    TemporaryFolder m_Kept;
};

TEST_P(EndAtStartTest, PaysOnceWhereverThatStartIsEnded) {
    Arrange();
    StartOn(kept.front());
    const Holdings paid = Settle(true);
    ASSERT_FALSE(paid.empty()) << "the end paid nothing";
    ASSERT_GT(kept.size(), 2u) << "the start left the files as they were";

    for (std::size_t state = 1; state < kept.size(); ++state) {
        SCOPED_TRACE(fmt::format("ended at the {}th of {} states", state, kept.size()));
        StartOn(kept[state]);
        EXPECT_EQ(Settle(false), paid);
        game->KillAndRestart();
        Row().flags();
        game->Wait(2);
        EXPECT_EQ(PaidSoFar(), paid) << "a further start changed it";
    }
    ReachLevel(*game);
}

const EndWhileAway kEndsWhileAway[] = {
    {"LeaderboardSeason", NoAdBreak, JoinedAtTheTop, 8 * 86400.0, {"m_btnConfirmResultWeek", "m_btnConfirmChestOpen"}},
    {"RaceResultDaysLater", RaceFlags, RaceWon, 2 * 86400.0, {"btnClose", "btnOK", "btnClaim"}},
    {"IslandPastTheDay", IslandFlags, IslandAtItsEnd, 25 * 3600.0, {"btnClose", "btnTreasureIsland", "m_btnWinNext"}},
    {"PassPastItsDeadline",
     PassFlags,
     [](Driver&) {
         MasterPassController& pass = Shared::MasterPassController();
         pass.JointEvent();
         pass.dataSave().levelMasterPass = 4;
     },
     31 * 86400.0,
     {"btnClaim"}},
};

INSTANTIATE_TEST_SUITE_P(Ends, EndAtStartTest, testing::ValuesIn(kEndsWhileAway), kRowName);

}  // namespace
}  // namespace Qelv
