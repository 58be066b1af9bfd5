/*
 * Upsets what reaches the game from outside, its clock and its services, and checks that levels
 * can still be reached and won. Each row of the two tables is tried both on a running game and at
 * a start. The silent store case follows a single purchase instead, from the unanswered tap to the
 * late answer.
 */
#include "monkey.h"
#include "play/robustness/robustness_test.h"

namespace Qelv {
namespace {

constexpr double kDay = 24 * 60 * 60;

struct ClockJump {
    const char* name;
    double seconds;
};

class ClockJumpTest : public RobustnessTest<ClockJump> {};

TEST_P(ClockJumpTest, LivesComeBackAndTheGameGoesOn) {
    const double jump = GetParam().seconds;
    Start().SkipToLevel(12);
    PlayerData().lives = 0;
    // With a negative jump this moment then lies ahead of the clock, by three days in
    // ThreeDaysBack, so the time passed since comes out below zero.
    PlayerData().lastTimeLive = Time::Now().Ticks();
    game->Away(jump);
    ReachNewLevel(*game);

    // The same jump again, this time from inside a level, and once more below straight after a
    // win.
    game->Away(jump);
    ReachLevel(*game);
    ASSERT_TRUE(SolveLevel(*game).won);
    game->Away(jump);
    ReachLevel(*game);

    PlayerData().lives = 0;
    PlayerData().lastTimeLive = Time::Now().Ticks();
    // Here the jump falls between two runs: the new start's time is worked out from the present
    // clock before Start is called.
    Start({.now = Time::UtcNow().AddSeconds(jump)});
    ExpectPlayable();
}

const ClockJump kJumps[] = {
    {"ThreeDaysOn", 3 * kDay},
    {"ThreeDaysBack", -3 * kDay},
    {"ThirtyYearsOn", 11000 * kDay},
    {"ThirtyYearsBack", -11000 * kDay},
};
INSTANTIATE_TEST_SUITE_P(Jumps, ClockJumpTest, testing::ValuesIn(kJumps), kRowName);

struct Outage {
    const char* name;
    std::vector<std::pair<std::string, std::string>> scripts;
};

class OutageTest : public RobustnessTest<Outage> {};

TEST_P(OutageTest, FromTheFirstStartOnLeavesTheGamePlayable) {
    // The scripts go in with the options, so they hold from the start, and the first level is
    // reached under them before any skip.
    game = std::make_unique<Driver>(Driver::Options{.dataDir = dataDir, .scripts = GetParam().scripts});
    ReachLevel(*game);
    game->SkipToLevel(12);
    RunMonkey(*game, 200);
    ExpectPlayable();
}

TEST_P(OutageTest, InTheMiddleOfPlayLeavesTheGamePlayable) {
    Start({.seed = 2}).SkipToLevel(12);
    // By now the ads are loaded and an interstitial is due.
    game->Wait(60);
    // {"ads", "fail"} becomes "service ads fail". Playability is checked before the monkey runs,
    // so a failure there comes from the outage and not from its taps.
    for (const auto& [service, outcome] : GetParam().scripts) Do("service " + service + " " + outcome);
    ExpectPlayable();
    RunMonkey(*game, 200);
    ReachNewLevel(*game);
}

const Outage kOutages[] = {
    {"Offline", {{"network", "off"}, {"ads", "no-fill"}, {"consent", "unknown"}, {"consent-form", "fail-update"}}},
    {"EverythingFails",
     {{"ads", "fail"},
      {"bidding", "fail"},
      {"store", "unavailable"},
      {"backend", "fail"},
      {"review", "fail-request"},
      {"advertising-id", "fail"},
      {"reminders", "deny"},
      {"consent-form", "fail-load"},
      {"social", "fail"},
      {"app-analytics", "fail"}}},
    {"EverythingFailsLate",
     {{"ads", "closed-early"},
      {"store", "fail"},
      {"backend", "throttle"},
      {"review", "fail-launch"},
      {"consent-form", "fail-show"}}},
    {"EverythingIsSilent", {{"ads", "silent"}, {"store", "silent"}, {"social", "silent"}, {"app-analytics", "silent"}}},
};
INSTANTIATE_TEST_SUITE_P(Outages, OutageTest, testing::ValuesIn(kOutages), kRowName);

class SilentStoreTest : public PlayTest, public Shared {};

TEST_F(SilentStoreTest, LetsTheGameGoOnAndItsLateAnswerStillPays) {
    Start().SkipToLevel(12);
    game->TapWhenReady("m_btnShop");
    game->TapWhenReady("m_btnBuys");
    // Has to come before the tap on btnStoreBuy, or the store could answer the purchase at once.
    Do("service store silent");
    game->TapWhenReady("btnStoreBuy");
    ReachLevel(*game);
    EXPECT_EQ(PlayerData().IAPTime, 0);

    Do("service store ok");
    game->Wait(1);
    // btnStoreBuy was tapped only once, so this one purchase is the late answer to that tap; 2
    // would mean it was counted twice.
    EXPECT_EQ(PlayerData().IAPTime, 1);
    ReachNewLevel(*game);
}

}  // namespace
}  // namespace Qelv
