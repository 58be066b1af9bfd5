// The clock moving across days, months and the turn of a year, with every timed feature running.

#include "monkey.h"
#include "play/robustness/robustness_test.h"

namespace Qelv {
namespace {

constexpr double kDay = 24 * 60 * 60;

struct CalendarJump {
    const char* name;
    DateTime start;
    /// Taken twice, with play before and after each.
    double seconds;
};

class CalendarJumpTest : public RobustnessTest<CalendarJump> {
protected:
    void EveryTimedFeature() {
        for (bool* flag : {&Game().isHaveDailyReward, &Game().isHaveDailyQuest, &Game().isHaveLuckyWheel,
                           &Game().isHaveBlindMode, &Game().isHaveLeaderboard, &Game().isHaveLevelRace,
                           &Game().isHaveMasterPass, &Game().isHaveTreasureIsland, &Game().isHaveEndlessTreasure,
                           &Game().isHaveCollection, &Game().isHaveLive}) {
            *flag = true;
        }
        Do("raise GamePlay.SHOW_DECO");
    }
};

TEST_P(CalendarJumpTest, EveryTimedFeatureGoesOnAndTheGameStaysPlayable) {
    const CalendarJump& jump = GetParam();
    Start({.now = jump.start, .seed = 5, .scripts = {{"ads", "watched"}}}).SkipToLevel(30);
    EveryTimedFeature();
    RunMonkey(*game, 150);
    for (int leap = 0; leap < 2; ++leap) {
        game->Away(jump.seconds);
        EveryTimedFeature();
        RunMonkey(*game, 150);
        ReachLevel(*game);
    }
    // And a start on the far side of the jump, as after a phone's clock was set.
    Start({.now = Time::UtcNow().AddSeconds(jump.seconds), .seed = 6});
    EveryTimedFeature();
    ExpectPlayable();
}

const CalendarJump kCalendarJumps[] = {
    {"LocalMidnight", {2026, 3, 10, 23, 59, 30}, 60}, {"NewYear", {2026, 12, 31, 23, 59, 0}, 120},
    {"LeapDay", {2028, 2, 28, 23, 59, 0}, kDay},      {"BackOverNewYear", {2027, 1, 1, 0, 1, 0}, -kDay},
    {"MonthsOn", {2026, 3, 10, 15, 0, 0}, 75 * kDay}, {"MonthsBack", {2026, 3, 10, 15, 0, 0}, -75 * kDay},
    {"DaysBack", {2026, 3, 10, 15, 0, 0}, -3 * kDay},
};
INSTANTIATE_TEST_SUITE_P(Jumps, CalendarJumpTest, testing::ValuesIn(kCalendarJumps), kRowName);

}  // namespace
}  // namespace Qelv
