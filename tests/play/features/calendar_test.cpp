/*
 * Plays the daily-challenge calendar through the running game: the tests tap buttons and day cells
 * by way of the driver, `game`, then compare what shows with the player's record. SetUp starts at
 * home with blind mode on, and Open has to come before a cell is tapped, since it walks from home
 * to the popup. Cell finds a day, TapDay taps it, ChosenDay tells which day is picked, and IsDone
 * reads the record for March. Wins are raised as events instead of being played.
 */
#include "core/player/player_secret_daily_challenge.h"
#include "engine/text/rich_text.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/daily_challenge/daily_challenge_controller.h"
#include "features/daily_challenge/day_challenge.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "flow/home/screen_decoration.h"
#include "modes/game_play_group.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

constexpr int kMarch = 3;
/// The driver's clock starts on Tuesday 10 March 2026, in a month that begins on a Sunday.
constexpr int kToday = 10;

class CalendarTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(12);
        Game().isHaveBlindMode = true;
    }
    PopupDailyChallenge& Calendar() { return UI().popups->PopupDailyChallenge(); }
    // The event has home set up its buttons again, so that a flag changed after the start, such as
    // isHaveBlindMode, takes effect. A failed ASSERT_ leaves only this function; the calling test
    // records the failure and runs on.
    void Open() {
        RaiseEvent(EventList::GamePlay::SHOW_DECO);
        game->Wait(1);
        // A new day brings the day's offer first.
        if (game->IsShowing("PopupIAPOffer")) game->TapWhenReady("btnClose");
        game->TapWhenReady("btnBlindMode");
        ASSERT_TRUE(Reaches("PopupDailyChallenge"));
        game->Wait(1);
    }
    DayChallenge& Cell(int day) {
        // Goes by day number and not by position, as the place of day 1 shifts with the weekday on
        // which its month begins. A day without a cell throws, which fails the test at once.
        for (DayChallenge& cell : Calendar().ListDay) {
            if (cell.day == day) return cell;
        }
        throw std::runtime_error("no cell for that day");
    }
    void TapDay(int day) {
        game->TapAt(PixelOf(Cell(day).node()));
        game->Wait(0.2f);
    }
    static bool IsDone(int day) { return DailyChallenge().IsCompletedDay(kMarch, day); }
};

TEST_F(CalendarTest, TodayIsChosenAndFreeEarlierDaysArePaidAndLaterOnesLocked) {
    Open();
    EXPECT_EQ(ChosenDay::Current().choosingDay, kToday);
    EXPECT_TRUE(game->CanReach("m_BtnPlay"));
    EXPECT_FALSE(game->CanReach("btnPlayGold"));
    // Weeks run from Monday to Sunday, so 1 March, a Sunday, has six cells before it: index 6
    // after the header.
    EXPECT_EQ(&Cell(1), &*Calendar().ListDay.at(PopupDailyChallenge::kHeaderCells + 6))
        << "a Sunday is the last column";
    EXPECT_FALSE(Cell(kToday + 1).m_Btn->interactable);
    EXPECT_FALSE(game->CanReach("m_BtnNext")) << "no month after this one";
    std::string teal, plain;
    // The title holds markup, so it can't be compared as it stands. Each parsed character goes to
    // one of two strings by its colour, which checks both the wording and where the teal ends: the
    // space belongs to the plain part.
    for (const engine::StyledCharacter& character : engine::ParseRichText(Calendar().m_MonthTxt->text, 40, true)) {
        (character.color == engine::Color::Rgb(0x36AF9B) ? teal : plain) += static_cast<char>(character.code);
    }
    EXPECT_EQ(teal, "March");
    EXPECT_EQ(plain, " 2026");

    // The 11th is locked, so the tap has to leave the choice on the 10th.
    TapDay(kToday + 1);
    EXPECT_EQ(ChosenDay::Current().choosingDay, kToday);
    TapDay(7);
    EXPECT_EQ(ChosenDay::Current().choosingDay, 7);
    EXPECT_TRUE(game->CanReach("btnPlayGold"));
    EXPECT_TRUE(game->CanReach("btnPlayAd"));
    EXPECT_FALSE(game->CanReach("m_BtnPlay"));

    game->TapWhenReady("m_BtnPrev");
    // In March the 28th lies after today and is locked, so finding it open also proves that the
    // month has changed. February 2026 has 28 days, so this is its last one.
    EXPECT_TRUE(Cell(28).m_Btn->interactable) << "every day of an earlier month is open";
}

TEST_F(CalendarTest, AnEarlierDayCostsGoldOrOpensTheShopAndStartsItsOwnLevel) {
    // An earlier day costs 300. With 100 gold the shop opens and nothing is taken; with 500,
    // further down, 200 are left.
    PlayerData().gold = 100;
    Open();
    TapDay(7);
    game->TapWhenReady("btnPlayGold");
    EXPECT_TRUE(Reaches("PopupShop"));
    EXPECT_EQ(PlayerData().gold, 100);
    EXPECT_FALSE(game->IsShowing("ScreenInGameStuffMode"));

    game->Restart();
    // Open needs btnBlindMode, so the flag is set once more for the restarted game.
    Game().isHaveBlindMode = true;
    PlayerData().gold = 500;
    Open();
    TapDay(7);
    game->TapWhenReady("btnPlayGold");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    EXPECT_EQ(PlayerData().gold, 200);
    EXPECT_EQ(Game().gameMode, GameMode::BlindMode);
    EXPECT_EQ(GamePlay().idLevelTracking, 107);
    EXPECT_EQ(Calendar().ChallengeId, "0307");
}

TEST_F(CalendarTest, AWinMarksTheDayAndTheNextOpeningOffersTheLatestOpenOne) {
    Open();
    game->TapWhenReady("m_BtnPlay");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    RaiseEvent(EventList::GamePlay::LEVEL_WIN);
    game->Wait(1);
    EXPECT_TRUE(IsDone(kToday));
    game->KillAndRestart();
    EXPECT_TRUE(IsDone(kToday)) << "saved with the win";

    Game().isHaveBlindMode = true;
    Open();
    // The 10th is won, so the latest day still open is the 9th.
    EXPECT_EQ(ChosenDay::Current().choosingDay, kToday - 1);
    EXPECT_TRUE(Cell(kToday).m_Completed->ActiveSelf());
    TapDay(kToday);
    EXPECT_TRUE(game->CanReach("btnPlayGold")) << "a won day plays again for a price";
}

TEST_F(CalendarTest, AWinSendsAStarToItsDayOnceWhileTheCalendarWaits) {
    Open();
    game->TapWhenReady("m_BtnPlay");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    RaiseEvent(EventList::GamePlay::LEVEL_WIN);
    ASSERT_TRUE(Offers("btnNext"));
    EXPECT_TRUE(IsDone(kToday)) << "the star only shows what the save holds";
    game->TapWhenReady("btnNext");

    const Node& star = Calendar().m_EffectStar->node();
    ASSERT_TRUE(game->WaitUntil([&] { return star.ActiveInHierarchy(); }, 10));
    EXPECT_FALSE(Cell(kToday).m_Completed->ActiveSelf()) << "the mark waits for the star";
    for (const char* button : {"btnClose", "m_BtnPrev"}) EXPECT_FALSE(game->CanReach(button)) << button;
    // Day 1 is open and could normally be picked, so the unchanged choice shows that taps do
    // nothing during the flight. The choice is the 9th because today already counts as done.
    TapDay(1);
    EXPECT_EQ(ChosenDay::Current().choosingDay, kToday - 1) << "no choosing in mid-flight";

    ASSERT_TRUE(game->WaitUntil([&] { return !star.ActiveInHierarchy(); }, 3));
    // The star is hidden by now, but its node still tells where it stopped. Only x and y are
    // compared; depth doesn't matter to the landing.
    const Vec3 landed = Cell(kToday).m_Completed->Position();
    EXPECT_NEAR(glm::length(Vec2(star.Position() - landed)), 0, 0.01f) << "it lands on its day";
    EXPECT_TRUE(Cell(kToday).m_Completed->ActiveSelf());
    EXPECT_TRUE(game->CanReach("btnClose"));
    EXPECT_FALSE(DailyChallenge().isShowDailyEffect);

    game->TapWhenReady("btnClose");
    game->Wait(1);
    Open();
    EXPECT_FALSE(star.ActiveInHierarchy()) << "once only";
    EXPECT_TRUE(Cell(kToday).m_Completed->ActiveSelf());
    EXPECT_TRUE(game->CanReach("m_BtnPrev"));
}

TEST_F(CalendarTest, AfterMidnightTheNewDayIsFreeAndANewYearStartsAfresh) {
    Open();
    Calendar().Hide();
    // The clock starts near 15:00, so ten hours later it is about 01:00 on the 11th.
    game->Away(10 * 3600);
    Open();
    EXPECT_EQ(ChosenDay::Current().choosingDay, kToday + 1);
    EXPECT_TRUE(game->CanReach("m_BtnPlay"));

    // This makes the record look like one from 2025 with 1 March won. Saving has to move the year
    // on and drop the old marks, or last year's wins would count for this year's days.
    DataDailyChallenge().currentYear = 2025;
    DataDailyChallenge().months[kMarch].days[1] = PlayerSecretDailyChallenge::kCompleted;
    RaiseEvent(EventList::SAVE_DATA);
    game->Wait(0.1f);
    EXPECT_EQ(DataDailyChallenge().currentYear, 2026);
    EXPECT_FALSE(IsDone(1));
}

TEST_F(CalendarTest, TheDaysBadgeShowsOnWhicheverCalendarButtonIsThere) {
    struct Case {
        bool hasBlind, hasGoodSort;
        const char* badgeOn;
    };
    for (const auto& [hasBlind, hasGoodSort, badgeOn] :
         {Case{true, false, "btnBlindMode"}, Case{false, true, "btnOpenGoodSort"}, Case{true, true, "btnBlindMode"}}) {
        Game().isHaveBlindMode = hasBlind;
        Game().isHaveGoodSortMode = hasGoodSort;
        RaiseEvent(EventList::GamePlay::SHOW_DECO);
        game->Wait(1);
        ScreenDecoration& home = UI().ScreenDecoration();
        // Picks the button whose badge is visible, or null if neither is; the assertion then stops
        // the test before the name is read through null. With both badges on it would report just
        // the first, hence the separate check that they don't show together.
        const Node* shown = home.objDailyChallengeNoti->ActiveInHierarchy() ? &home.btnBlindMode->node()
                            : home.m_goodSortNoti->ActiveInHierarchy()      ? &home.btnOpenGoodSort->node()
                                                                            : nullptr;
        ASSERT_NE(shown, nullptr) << badgeOn;
        EXPECT_EQ(shown->name, badgeOn);
        EXPECT_FALSE(home.objDailyChallengeNoti->ActiveInHierarchy() && home.m_goodSortNoti->ActiveInHierarchy())
            << "one badge for the one calendar";
    }

    // Good-sort mode is still on from the last case, so its button would carry the badge, as in
    // the second case, if today weren't done.
    Game().isHaveBlindMode = false;
    DataDailyChallenge().months[kMarch].days[kToday] = PlayerSecretDailyChallenge::kCompleted;
    ASSERT_TRUE(IsDone(kToday));
    RaiseEvent(EventList::GamePlay::SHOW_DECO);
    game->Wait(1);
    EXPECT_FALSE(UI().ScreenDecoration().m_goodSortNoti->ActiveInHierarchy()) << "today is done";
}

}  // namespace
}  // namespace Qelv
