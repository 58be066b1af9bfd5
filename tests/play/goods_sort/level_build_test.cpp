/*
 * Checks what goes into a level as it is built: the seconds an island run adds to the clock, the
 * good that stands for the lucky wheel, and a clean start after the old level was left through the
 * menu. The first two tests change the shared config and build a level for each variant.
 */
#include "features/treasure_island/treasure_island_config.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "screens_test.h"

namespace Qelv {
namespace {

using namespace StuffMode;
using LevelBuildTest = ScreensTest;

TEST_F(LevelBuildTest, AnIslandRunAddsTheSecondsOfItsRound) {
    auto& timers = Shared::Config().treasureIslandConfig->islandTimers;
    ASSERT_EQ(timers.size(), 8);
    timers.back().timeAdd = 7;
    const auto clockWith = [&](int wins) {
        Player().islandWinCount = wins;
        PlayLongLevel();
        // The clock is settled when the level is built, so the wins are set first and a new level
        // is played for each reading.
        return Board().m_totalTimePlay;
    };
    const float plain = clockWith(1);
    Player().islandIsJoinedEvent = true;
    Player().islandTimeEndEvent = Time::Now().AddHours(24);
    EXPECT_EQ(clockWith(1), plain + timers[1].timeAdd);
    // More wins than rounds count as the last round: 99 is brought down to index 7, whose timer
    // adds 7 seconds, and is stored that way.
    EXPECT_EQ(clockWith(99), plain + 7);
    EXPECT_EQ(Player().islandWinCount, 7);
    timers.clear();
    EXPECT_EQ(clockWith(1), plain);
}

TEST_F(LevelBuildTest, TheLastKindIsTheWheelGoodIfThereIsAPictureForIt) {
    Sprite& picture = Shared::Config().stuffModeConfig->ItemSpriteLuckyWheel;
    // Kept as a copy, because the first pass overwrites the picture in the config and the second
    // puts it back.
    const Sprite wheel = picture;
    for (const bool hasPicture : {false, true}) {
        picture = hasPicture ? wheel : Sprite();
        // After the two clears, three goods of kind 1 are left on two shelves, and each earns a
        // point if the wheel has a picture.
        Play({Sets(1), Sets(1, 2), {{1, 0, 0}}, {{1, 1, 0}}});
        ClearSets(0, 1);
        ClearSets(1, 1);
        game->Wait(2);
        EXPECT_EQ(Board().LuckyWheelPointEarn, hasPicture ? 3 : 0);
    }
}

TEST_F(LevelBuildTest, AReplayFromTheMenuEndsTheOldLevelAtOnce) {
    Play({{{1, 2, 1}}, {{2, 1, 2}}, {}});
    Press(LevelScreen().btnRocketState());
    for (const char* button : {"m_btnSetting", "btnReplay", "btnExit"}) game->TapWhenReady(button);
    game->Wait(6);
    EXPECT_EQ(Player().levelStuff, 7) << "the rocket would have won";

    // As the popup that sells a booster does when it closes.
    Board().m_timePlay = 0.05f;
    // Resuming must not start the clock of the level that was left, or its last 0.05 seconds would
    // run out and open an offer.
    Board().OnPauseGame(false);
    game->Wait(1);
    EXPECT_FALSE(IsOffering());

    TapAndWait("m_btnPlay");
    EXPECT_TRUE(IsRunning());
    EXPECT_EQ(Board().CompletePercentage(), 0);
    EXPECT_EQ(Board().GoldEarn(), 0);
    EXPECT_TRUE(game->CanReach("btnRocket"));
}

}  // namespace
}  // namespace Qelv
