/*
 * Runs the blind mode through the real game: a month and a day go in, and the tests check the
 * board dealt, the events tracked and the player's purse, level and lives. Build starts a day and
 * returns at once, which is enough to look at the deal, while PlayDay also waits a second so that
 * the level can be played. SetUp puts the player at level 29 with the tutorial marked as shown,
 * and the tests that win or lose a day compare against such values afterwards.
 */
#include "features/daily_challenge/chosen_day.h"
#include "modes/goods_sort/levels/blind_mode_config.h"
#include "modes/goods_sort/levels/level_dealer.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "screens_test.h"

namespace Qelv {
namespace {

using namespace StuffMode;
using testing::AllOf;
using testing::Not;

class BlindModeTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Player().levelStuff = Player().bestLevelStuff = 29;
        Player().isShowBlindLevelTutorial = true;
    }

    // The month travels through the shared ChosenDay and only the day is in the event, so the
    // month has to be set before the event is raised.
    static void Build(int month, int day) {
        ChosenDay::Current().choosingMonth = month;
        RaiseEvent(EventList::GamePlay::NEW_BLIND_MODE_GAME, {nullptr, day});
    }
    void PlayDay(int month, int day) {
        Build(month, day);
        game->Wait(1);
        Tracked();
    }
    static const BlindModeConfig& Calendar() { return *Shared::Config().blindModeConfig; }
};

// The content tool proves these very deals winnable, so nothing may draw between the seeding and the deal.
TEST_F(BlindModeTest, EveryDayOfTheYearGetsItsOwnDealLayoutAndPictures) {
    const StuffLevelMakerConfig& rows = *Shared::Config().stuffModeConfig->levelDailyChallengeConfig;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DateTime::DaysInMonth(2024, month); ++day) {
            SCOPED_TRACE(fmt::format("day {} of month {}", day, month));
            // A day is below 100, so each date has a seed of its own: 5 February gives 205 and 31
            // December gives 1231.
            Random::Seed(month * 100 + day);
            const auto proved =
                LevelDealer(*rows.FindRow(day)).Deal(Calendar().GetLayoutDataByMonth(month, day).value());
            // The deal above has already drawn from the generator and no seed is passed here, so
            // the boards agree only if the mode seeds itself again with the same number.
            Build(month, day);
            ASSERT_EQ(Board().currentLevel->board, proved.board);
            ASSERT_EQ(Board().currentLevel->itemsInLayerDatas, proved.itemsInLayerDatas);
            ASSERT_EQ(Board().m_idsInGame, Calendar().GetIdsByMonth(month, day));
            // The row depends on the day alone, so the fifth of each month has the same number of
            // goods though its layout and pictures come from the month too.
            ASSERT_EQ(Board().RemainItems(), 3 * rows.FindRow(day)->itemsTripleGroup);
        }
    }
}

TEST_F(BlindModeTest, ADayIsReplayedAlikeAndWonWithoutAdvancingThePlayersLevel) {
    Flags().isHaveBlindModeV2 = true;
    PlayDay(2, 5);
    EXPECT_TRUE(Reads("Feb 05"));
    const auto deal = Board().currentLevel;
    for (const StuffContainer& shelf : Board().m_stuffContainers) {
        // An empty slot of the layer behind is null and passes.
        for (const auto& good : shelf.m_itemLayerNext) EXPECT_TRUE(!good || good->IsBlindItem());
    }

    TapAndWait("m_btnSetting");
    TapAndWait("btnReplay");
    // This compares the level objects, to prove that a new one was dealt, and the next line
    // compares what they hold.
    ASSERT_NE(Board().currentLevel, deal);
    EXPECT_EQ(Board().currentLevel->itemsInLayerDatas, deal->itemsInLayerDatas);

    ASSERT_TRUE(SolveLevel(*game).won);
    EXPECT_THAT(Tracked(), AllOf(Has("dc_gameover", R"("challenge_id":"0205")"), Not(Has("game_over"))));
    const int gold = Player().gold;
    game->TapWhenReady("btnNext");
    EXPECT_TRUE(game->WaitUntil([&] { return game->IsShowing("ScreenDecoration"); }));
    EXPECT_EQ(Player().levelStuff, 29);
    EXPECT_GT(Player().gold, gold);
}

TEST_F(BlindModeTest, AWonDayIsNamedOnTheWinScreenAsTheCalendarStarsIt) {
    Flags().isHaveBlindMode = true;
    // Today has to differ from the day played, or the check for "Mar 8th" could not tell the
    // chosen day from the current one.
    ASSERT_EQ(Time::Now().Day(), 10) << "the game is played on 10 March";
    PlayDay(3, 8);
    ASSERT_TRUE(SolveLevel(*game).won);
    ASSERT_TRUE(game->WaitUntil([&] { return game->CanReach("btnNext"); }, 10));
    EXPECT_TRUE(Reads("Mar 8th")) << testing::PrintToString(game->Texts());
    EXPECT_FALSE(Reads("Mar 10th"));
}

TEST_F(BlindModeTest, ALostDayCostsNoLifeAndLeadsHome) {
    PlayDay(12, 31);
    EXPECT_TRUE(std::ranges::any_of(Board().node().FindAllBelow<StuffItem>(),
                                    [](const StuffItem& good) { return good.IsBlindItem(); }));
    const int lives = Player().lives;
    // Leaves a twentieth of a second on the clock, so the offer to continue opens almost at once.
    Board().m_timePlay = 0.05f;
    game->TapWhenReady("btnContinue");
    game->Wait(3);
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(Tracked(), AllOf(Has("dc_ra", R"("position":"continue")"), Not(Has("ra_continue"))));

    Flags().isHaveStartLevelPopup = false;
    Board().m_timePlay = 0.05f;
    game->TapWhenReady("btnClose");
    game->Wait(3);
    EXPECT_TRUE(game->IsShowing("ScreenDecoration"));
    EXPECT_THAT(Tracked(), AllOf(Has("dc_gameover", R"("lose_type":1)"), Not(Has("ssm_start_level"))));
    EXPECT_EQ(Player().lives, lives);
}

TEST_F(BlindModeTest, ADayWithoutEnoughPicturesKeepsTheDrawnOnes) {
    // Three ways to fall short in January: day 1 keeps two ids, day 2 has 500 as its first id, and
    // day 3 has no entry once the list is cut to two. The board must still hold three goods for
    // each picture it has.
    auto& days = Shared::Config().blindModeConfig->months.at(0).levels;
    days.at(0).ids.resize(2);
    days.at(1).ids.at(0) = 500;
    days.resize(2);
    for (const int day : {1, 2, 3}) {
        Build(1, day);
        EXPECT_EQ(Board().RemainItems(), 3 * std::ssize(Board().m_idsData)) << day;
    }
}

}  // namespace
}  // namespace Qelv
