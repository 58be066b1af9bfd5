/*
 * Arranges the home side of the game: the decoration scenes, the saga map, and the popups for
 * lives, quests, daily rewards and hammers. The helpers put the player into a state and then show
 * it, many of them skipping to another level first. Where that skip stands matters, since it
 * restarts the game: EnterScene writes its data before it so that the game comes up in the chosen
 * scene, while the quest, reward and map helpers skip first and change the new game afterwards.
 */
#include "core/config/decoration_config.h"
#include "core/core.h"
#include "features/daily_quests/daily_task_controller.h"
#include "features/daily_quests/popup_daily_task_main_view.h"
#include "features/daily_reward/daily_reward_v2_controller.h"
#include "features/daily_reward/popup_daily_reward.h"
#include "features/daily_reward/popup_daily_reward_v2.h"
#include "features/decoration/popup_get_more_hammer.h"
#include "features/decoration/popup_unlock_decoration.h"
#include "features/lives/popup_out_of_live.h"
#include "gallery/gallery.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

/// Restarts in that scene, with its objects built this far.
void EnterScene(Driver& driver, DecorationScene scene, std::array<int, 5> steps) {
    PlayerSecret& player = Shared::PlayerData();
    player.currentDecorationScene = scene;
    player.currentHammer = 7;
    player.unlockDecorStep = UnlockDecorStep::Done;
    const auto objects = Shared::Config().decorationConfig().GetListDecors(scene);
    // Pairs the scene's objects with the steps by position. A scene with fewer than five objects
    // leaves the last steps unused; one with more makes at() throw, and the gallery then reports
    // the entry.
    for (std::size_t i = 0; i < objects.size(); ++i) player.builtDecoration[objects[i]] = steps.at(i);
    // Has to come last, since the restart is what puts the data written above on the screen. The
    // gallery has already skipped to 27, so only the scene changes, not the level.
    driver.SkipToLevel(27);
}

/// A day half done: the first quest claimed, the second ready, the others on their way.
void ShowQuests(Driver& driver) {
    driver.SkipToLevel(12);
    // Fetched after the skip, so that it belongs to the restarted game.
    auto& quests = Controllers::Get<DailyTask::DailyTaskController>();
    quests.ResetTasks();
    DailyTask::DailyTaskDataSave& day = quests.DataSave();
    // Slots count from 1 while the task list counts from 0, hence the slot - 1 below.
    for (std::size_t slot = 1; slot <= day.currentTasks.size(); ++slot) {
        const int target = day.currentTasks[slot - 1].count;
        // The first two quests reach their target and the others get half, rounded down: a target
        // of 5 gives 2, and a target of 1 gives 0.
        day.taskProgress[static_cast<int>(slot)] = slot <= 2 ? target : target / 2;
    }
    // Claimed after the progress is filled in, so that the first quest is complete by then. The
    // second is left unclaimed and shows as ready.
    day.ClaimTask(1);
    // The progress map also keeps an entry under this slot, apart from the quests' own. It is set
    // to 1 to go with the one claim above.
    day.taskProgress[DailyTask::DailyTaskController::SAVE_SLOT_COMPLETE] = 1;
    Shared::UI().popups->PopupDailyTaskMainView().Show();
}

/// Two cards turned today, and a video's card waiting.
void ShowDailyReward(Driver& driver) {
    driver.SkipToLevel(12);
    PlayerSecret& player = Shared::PlayerData();
    // The last claim is put at this moment, so that the two turns counted below belong to today.
    player.lastTimeClaimDailyReward = Time::Now().Ticks();
    player.timeClaimDailyReward = player.timeClaimDailyRewardToday = 2;
    player.isShowDailyRewardRemindTutorial = true;
    player.dailyRewardClaimed = {{{RewardType::Gold, 100, "gold_100"}, 1},
                                 {{RewardType::RocketStuff, 1, "rocket_1"}, 5}};
    Shared::UI().popups->PopupDailyReward().Show();
}

/// The free gift cooling down after its second take, and two rungs climbed.
void ShowDailyRewardV2(Driver& driver) {
    driver.SkipToLevel(12);
    Shared::Game().isHaveDailyRewardV2 = true;
    DailyRewardData& day = Controllers::Get<DailyRewardV2Controller>().Data();
    day.freeClaimedCount = 2;
    // Both reset times are reckoned from now, so the countdowns read about the same whenever the
    // picture is taken: roughly an hour and a half here and nine hours below.
    day.timeResetFreeReward = Time::Now().AddHours(1.5);
    day.currentRewardIndex = 2;
    day.timeResetRewards = Time::Now().AddHours(9);
    day.tutStep = 2;
    Shared::UI().popups->PopupDailyRewardV2().Show();
}

void ShowMap(Driver& driver, int level) {
    driver.SkipToLevel(level);
    // Set after the skip and before the event, so that the restarted game has the flag when it is
    // asked for the map.
    Shared::Game().isHaveSagaMap = true;
    Shared::PlayerData().currentHammer = 3;
    RaiseEvent(EventList::GamePlay::SHOW_SAGA_MAP);
}

}  // namespace

void AddHomePictures(Gallery& gallery) {
    // Nothing to arrange, because the game already stands on this screen. The entry gives the
    // screen as a returning player finds it.
    gallery.Add("ScreenDecoration", [](Driver&) {});
    gallery.Add("ScreenDecoration_tutorial", [](Driver&) {
        Shared::PlayerData().isShowStuffDecoTut = false;
        Shared::PlayerData().currentHammer = 1;
        RaiseEvent(EventList::GamePlay::SHOW_DECO);
    });
    gallery.Add("ScreenDecoration_reward", [](Driver& driver) {
        // One object at each stage from 3 down to 0, with 2 twice, so the picture mixes finished,
        // partial and untouched objects. EnterScene also hands over the 7 hammers.
        EnterScene(driver, DecorationScene::Beach, {3, 2, 2, 1, 0});
        Shared::Game().isHaveDecorationRewardProgress = true;
        driver.Tap("btnBuild");
        driver.TapWhenReady("btnReward");
    });
    using enum DecorationScene;
    // Three pictures for each of five scenes, fifteen in all. Only the "_begun" one also taps the
    // build button; the other two show the scene as it stands.
    for (const DecorationScene scene : {Beach, Desert, Autumn, Winter, Japan}) {
        const std::string name = "ScreenDecoration_" + EnumName(scene);
        gallery.Add(name + "_begun", [scene](Driver& driver) {
            EnterScene(driver, scene, {1, 1, 1, 1, 1});
            driver.Tap("btnBuild");
        });
        gallery.Add(name + "_half", [scene](Driver& driver) { EnterScene(driver, scene, {2, 2, 2, 2, 2}); });
        gallery.Add(name + "_complete", [scene](Driver& driver) { EnterScene(driver, scene, {3, 3, 3, 3, 3}); });
    }

    gallery.Add("ScreenMapSaga", [](Driver& driver) { ShowMap(driver, 29); });
    gallery.Add("ScreenMapSaga_start", [](Driver& driver) { ShowMap(driver, 2); });
    // With the calendar's button and the wheel's entry.
    for (const auto& [name, level] :
         {std::pair{"ScreenMapSaga_daily", 29}, std::pair{"ScreenMapSaga_daily_locked", 5}}) {
        // Both names share this arrangement, and only the level differs: 29 for the open entries,
        // 5 for the locked ones. It doesn't use ShowMap, which leaves no room between the restart
        // and the event for the two extra flags.
        gallery.Add(name, [level](Driver& driver) {
            driver.SkipToLevel(level);
            Shared::Game().isHaveLuckyWheel = Shared::Game().isHaveDailyChallenge = true;
            Shared::Game().isHaveSagaMap = true;
            RaiseEvent(EventList::GamePlay::SHOW_SAGA_MAP);
        });
    }
    gallery.Add("ScreenMapSaga_border", [](Driver& driver) { ShowMap(driver, 62); });

    gallery.Add("PopupOutOfLive", [](Driver&) {
        Shared::PlayerData().lives = 0;
        // The lives were written straight into the player's data, so the event is raised to let
        // the rest of the game catch up before the popup opens.
        RaiseEvent(EventList::GamePlay::UPDATE_LIVES);
        Shared::UI().popups->PopupOutOfLive().Show();
    });
    gallery.Add("PopupDailyTaskMainView", ShowQuests);
    gallery.Add("PopupDailyReward", ShowDailyReward);
    gallery.Add("PopupDailyRewardV2", ShowDailyRewardV2);
    gallery.Add("PopupDailyRewardV2_notification", [](Driver& driver) {
        driver.SkipToLevel(12);
        Shared::Game().isHaveDailyRewardV2 = true;
        Shared::UI().popups->PopupDailyRewardV2().ShowPanelNotification(true);
    });
    gallery.Add("PopupDailyReward_remind", [](Driver& driver) {
        driver.SkipToLevel(12);
        Shared::UI().popups->PopupDailyReward().ShowRemindTutorial(false);
    });
    gallery.Add("PopupGetMoreHammer", [](Driver&) { Shared::UI().popups->PopupGetMoreHammer().Show(); });
    gallery.Add("PopupUnlockDecoration", [](Driver&) { Shared::UI().popups->PopupUnlockDecoration().Show(); });
}

}  // namespace Qelv
