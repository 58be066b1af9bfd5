/*
 * Arranges the screens around a level: its start, its win or loss, the reward popups, and the
 * settings popups at home and in play. Arrangements built on WinUntil raise the level-win event
 * and wait for the game's own flow to reach the named screen; the others raise a new-game event,
 * tap a button or show the screen directly. Flags and player data are set before the event, tap or
 * Show that follows, and that order has to be kept.
 */
#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "flow/rewards/popup_get_reward.h"
#include "gallery/gallery.h"
#include "level_bot.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

namespace Events = EventList::GamePlay;

/// Wins the next level, which makes this streak, and runs until the screen shows.
void WinUntil(Driver& driver, const std::string& screen, int streak) {
    StartLevel(driver);
    ModeOfGame().SetGoldEarned(48);
    // The win about to be raised counts as one more, so a wanted streak of 5 is stored as 4 and a
    // streak of 1 as 0.
    Shared::PlayerData().winStreak = streak - 1;
    RaiseEvent(Events::LEVEL_WIN);
    // Returns as soon as the screen is up, with its animation hardly begun. A caller that wants a
    // later moment has to wait further itself.
    driver.WaitUntil([&] { return driver.IsShowing(screen); });
}

void AddEndScreens(Gallery& gallery) {
    gallery.Add("ScreenNewEndGame", [](Driver& driver) {
        Shared::Game().isHaveNewFlowEndGameV2 = false;
        WinUntil(driver, "ScreenNewEndGame", 1);
    });
    gallery.Add("ScreenNewEndGameV2", [](Driver& driver) { WinUntil(driver, "ScreenNewEndGameV2", 1); });
    gallery.Add("ScreenLevelWin_streak", [](Driver& driver) { WinUntil(driver, "ScreenLevelWin", 5); });
    gallery.Add("ScreenLevelWin", [](Driver& driver) {
        WinUntil(driver, "ScreenLevelWin", 2);
        // Added to the gallery's 1.5 seconds, this takes the picture about 4.9 seconds after the
        // screen appears, where the streak entry above is taken after 1.5.
        driver.Wait(3.4f);
    });
    gallery.Add("ScreenLevelWin_map", [](Driver& driver) {
        Shared::Game().isHaveSagaMap = Shared::Game().isEndGameRewardV3 = true;
        WinUntil(driver, "ScreenLevelWin", 2);
        driver.Wait(3.4f);
    });
    gallery.Add("PopupRating", [](Driver& driver) {
        Shared::PlayerData().hasRated = false;
        // Set relative to the current level, so that the entry doesn't depend on where the gallery
        // starts: a levelStuff of 27 gives a ratingLevel of 28.
        Shared::Config().ratingLevel = Shared::PlayerData().levelStuff + 1;
        WinUntil(driver, "PopupRating", 1);
    });
    for (const std::string name : {"ScreenLevelLose", "ScreenLevelWinDailyChallenge"}) {
        // The name is captured by value because the arrangement runs long after this loop has
        // ended.
        gallery.Add(name, [name](Driver& driver) {
            StartLevel(driver);
            ChosenDay::Current().Choose(7);
            Shared::UI().ShowScreen(ScreenOfClass(name));
        });
    }
}

void AddLevelStart(Gallery& gallery) {
    gallery.Add("PopupStartLevel", [](Driver& driver) {
        Shared::PlayerData().SetWinStreak(7);
        Shared::PlayerData().numBoosterSuperWand = 0;
        RaiseEvent(Events::STUFF_NEW_GAME);
        driver.TapWhenReady("m_btnState_addTime");
    });
    gallery.Add("PopupStartLevel_hard", [](Driver&) {
        // A reference, not a copy: stepping it forward moves the player's own level, which is the
        // one the new-game event then meets. A player already on a hard level stays there.
        int& level = Shared::PlayerData().levelStuff;
        while (!Shared::Config().stuffModeConfig->GetLevelDataByLevelIndex(level).isHardLevel()) ++level;
        Shared::Game().isHaveWinStreak = false;
        RaiseEvent(Events::STUFF_NEW_GAME);
    });
    gallery.Add("PopupStartLevel_tutorial", [](Driver&) {
        PlayerSecret& player = Shared::PlayerData();
        player.levelStuff = player.bestLevelStuff = 5;
        player.isShowTutBoosterx2Gold = false;
        Shared::Game().isHaveLive = false;
        RaiseEvent(Events::STUFF_NEW_GAME);
    });
}

void AddRewards(Gallery& gallery) {
    using enum RewardType;
    // The layout only names the entry, and the look comes from the options. Rewards and options
    // are copied into the stored arrangement, since they are gone by the time it runs.
    const auto add = [&](const std::string& layout, std::vector<Reward> rewards, GetRewardOptions options) {
        gallery.Add("PopupGetReward_" + layout, [=](Driver& driver) {
            Shared::UI().popups->PopupGetReward().Show(rewards, {}, options);
            driver.Wait(1.5f);
        });
    };
    add("chest", {{Gold, 500}, {HintStuff, 2}, {Live, 30}}, {});
    add("card", {{RocketStuff, 2}}, {.isCard = true});
    add("wheel", {{Boosterx2Gold, 3}}, {.isLuckyWheel = true});
    add("pass",
        {{Gold, 1200}, {HintStuff, 2}, {FreezeStuff, 2}, {CleanStuff, 1}, {BoosterAddTime, 3}, {Card, 4}, {Live, 60}},
        {.isHavex2 = false, .isMasterPass = true});
    gallery.Add("PopupMilestoneReward", [](Driver& driver) {
        ScreenOfClass("PopupMilestoneReward").Show();
        driver.Wait(4.5f);
    });
}

}  // namespace

void AddFlowPictures(Gallery& gallery) {
    AddEndScreens(gallery);
    AddLevelStart(gallery);
    AddRewards(gallery);
    // Makes four entries, two for each setting. The variant joins the name without an underscore,
    // so AddRemainingScreens reads "PopupSettingComboRocket" as a class name of its own and not as
    // a variant of "PopupSetting".
    for (const bool hasComboRocket : {false, true}) {
        const std::string variant = hasComboRocket ? "ComboRocket" : "";
        const auto open = [hasComboRocket](Driver& driver) {
            Shared::Game().isHaveComboRocketSetting = hasComboRocket;
            Shared::PlayerData().isVibrateOn = false;
            driver.TapWhenReady("m_btnSetting");
        };
        gallery.Add("PopupSetting" + variant, open);
        // Taps a button of the same name as the entry above, but inside a level: StartLevel is all
        // that sets the two apart. The arrangement is copied in, because the local one ends with
        // the loop.
        gallery.Add("PopupSettingSmall" + variant, [open](Driver& driver) {
            StartLevel(driver);
            open(driver);
        });
    }
}

}  // namespace Qelv
