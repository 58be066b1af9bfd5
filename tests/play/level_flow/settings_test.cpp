/*
 * Works the settings popup from home and from within a level, and checks the switches, the links,
 * the level's clock and the price of leaving. The switches are compared as a whole list from
 * Switches, before and after a restart or a kill. ClockRuns tells from the board's time whether
 * the level is paused.
 */
#include <filesystem>

#include "flow/settings/popup_setting_small.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class SettingsTest : public LevelFlowTest {
protected:
    // The order is that of the button names in the tests, which flip the entry at the same index.
    // A new switch has to be added at the same place in both.
    static std::vector<bool> Switches() {
        const PlayerSecret& player = PlayerData();
        return {player.isSoundTurnOn, player.isMusicTurnOn, player.isVibrateOn, player.isComboRocketOn};
    }
    // The time counts down, so a running clock has less left after a second. Each call lets that
    // second pass.
    bool ClockRuns() {
        const float before = Qelv::StuffMode::Board().m_timePlay;
        game->Wait(1);
        return Qelv::StuffMode::Board().m_timePlay < before;
    }
};

TEST_F(SettingsTest, EachSwitchFlipsItsOwnSettingAndSurvivesARestart) {
    StartAtHome(12);
    std::vector<bool> expected = Switches();
    game->Tap("m_btnSetting");
    int index = 0;
    for (const char* name : {"btnSFX", "btnMusic", "btnVibration", "btnComboRocket"}) {
        game->TapWhenReady(name);
        expected[index++].flip();
        // Comparing the whole list also catches a button that flips a neighbour's setting.
        EXPECT_EQ(Switches(), expected) << name;
    }
    game->Restart();
    game->Wait(1);
    EXPECT_EQ(Switches(), expected);
}

TEST_F(SettingsTest, EachSwitchIsKeptByACrashAFrameLater) {
    StartAtHome(12);
    std::vector<bool> expected = Switches();
    int index = 0;
    for (const char* name : {"btnSFX", "btnMusic", "btnVibration", "btnComboRocket"}) {
        // The popup is opened anew in each round, as the kill at the end of the last one closed
        // it.
        game->TapWhenReady("m_btnSetting");
        game->TapWhenReady(name);
        expected[index++].flip();
        game->Frame();
        game->KillAndRestart();
        game->Wait(1);
        EXPECT_EQ(Switches(), expected) << name;
    }
}

TEST_F(SettingsTest, EveryLinkAnswersWithWhatHappened) {
    StartAtHome(12);
    game->Tap("m_btnSetting");
    const auto answer = [&](const char* button) {
        game->TapWhenReady(button);
        game->Wait(1);
        return game->Texts();
    };
    EXPECT_THAT(answer("btnPrivacy"), Contains(HasSubstr("https://")));
    EXPECT_THAT(answer("btnRestore"), Contains("No purchases were restored"));
    // Players are told what happened in their own words, not where a file went.
    const auto feedback = answer("btnFeedback");
    EXPECT_THAT(feedback, Contains("Thanks! Your message to us is ready to send"));
    EXPECT_THAT(feedback, Not(Contains(HasSubstr(".eml"))));

    const std::string mail = dataDir + "/support_mail.eml";
    // Removing succeeds only if the file was there, so this also proves that the tap above wrote
    // it.
    ASSERT_TRUE(std::filesystem::remove(mail));
    // A folder under the mail's name makes writing the file fail.
    std::filesystem::create_directory(mail);
    EXPECT_THAT(answer("btnFeedback"), Contains("The mail could not be prepared"));
}

TEST_F(SettingsTest, TheyStopTheClockAndResumeItOnce) {
    StartAtHome(12);
    StartLevel(*game);
    ASSERT_TRUE(ClockRuns());
    game->Tap("m_btnSetting");
    EXPECT_FALSE(ClockRuns());
    game->Tap("btnClose");
    EXPECT_TRUE(ClockRuns());

    // The board is paused by something else while the settings are already closed. Hiding them
    // once more must not release that pause.
    Qelv::StuffMode::Board().OnPauseGame(true);
    UI().popups->PopupSettingSmall().Hide();
    EXPECT_FALSE(ClockRuns());
}

TEST_F(SettingsTest, TheFirstLevelIsReplayedAndLeftForFree) {
    Start().Wait(1);
    game->Tap("m_btnSetting");
    game->TapWhenReady("btnReplay");
    game->Wait(1);
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenInGameStuffMode"));
    // The first start counts as one play and the replay as the second.
    EXPECT_EQ(PlayerData().countPlayLevel, 2);
    EXPECT_FALSE(Qelv::StuffMode::Board().IsPauseGame());

    game->Tap("m_btnSetting");
    game->TapWhenReady("btnMap");
    EXPECT_TRUE(Reaches("ScreenDecoration"));
    EXPECT_EQ(PlayerData().lives, 5);
}

TEST_F(SettingsTest, LaterLevelsAreReplayedAndLeftThroughTheWarningForALifeEach) {
    StartAtHome(12);
    for (const auto& [button, screen] : {std::pair{"btnReplay", "PopupStartLevel"}, {"btnMap", "ScreenDecoration"}}) {
        // Read anew in each round, since both ways out cost a life: from 5 the first leaves 4 and
        // the second 3.
        const int lives = PlayerData().lives;
        StartLevel(*game);
        game->Tap("m_btnSetting");
        game->TapWhenReady(button);
        game->TapWhenReady("btnExit");
        ASSERT_TRUE(Reaches(screen));
        EXPECT_FALSE(UI().popups->PopupSettingSmall().IsShow);
        EXPECT_EQ(PlayerData().lives, lives - 1);
    }
}

}  // namespace
}  // namespace Qelv
