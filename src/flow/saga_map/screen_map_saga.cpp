/*
 * Runs the level map's choice and the entries around it. Show first brings the player's map level
 * up to date, chooses it and restarts the list, then refreshes the buttons from the player data
 * and the feature switches in Game. A tap on the path returns through SetChooseLevel, which
 * rewrites the play label and the selection frames. Play turns the chosen level into levelStuff
 * before the transition starts the game.
 */
#include "flow/saga_map/screen_map_saga.h"

#include "ads/ads_controller.h"
#include "core/config/decoration_config.h"
#include "core/core.h"
#include "core/player/player_secret_daily_challenge.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "features/daily_quests/daily_task_controller.h"
#include "features/daily_reward/popup_daily_reward.h"
#include "features/daily_reward/popup_daily_reward_v2.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/lucky_wheel/lucky_wheel_group.h"
#include "flow/end_screens/screen_level_lose.h"
#include "flow/home/screen_decoration.h"
#include "flow/saga_map/saga_path.h"
#include "flow/settings/popup_setting.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/hub/services_controller.h"
#include "tracking/contest_events.h"
#include "tracking/daily_events.h"
#include "tracking/home_events.h"
#include "tracking/level_events.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {
namespace {

namespace Events = EventList::GamePlay;

constexpr float kSecondsBeforePlayHint = 5;

void StartGoodsSort() {
    RaiseEvent(Events::STUFF_NEW_GAME);
}

}  // namespace

void ScreenMapSaga::Awake() {
    SetEvent(playBtn, [this] { OnClickPlay(); });
    SetEvent(settingBtn, [this] { OnClickSettings(); });
    SetEvent(btnBuild, [this] { OnClickBuild(); });
    leaderboardBtn->onClick.Add(*this, [this] { OnClickLeaderboard(); });
    SetEvent(stuffSortBtn, [this] {
        RaiseEvent(Events::ON_CLICK_BUTTON);
        RaiseEvent(Events::STUFF_NEW_GAME_POPUP, {this, {}, false});
    });
    // The callback is a static method, so it holds no pointer to this screen while the ad runs.
    SetEvent(btnUnlockStuff, [] { AdsController().ShowRewardAds(OnUnlockStuffPaid); });
    SetEvent(btnDailyChallenge, [] {
        RaiseEvent(Events::ON_CLICK_BUTTON);
        Services().PushEvent(TrackingEvent::ClickBtnDaily{});
        UI().popups->PopupDailyChallenge().Show();
    });
    SetEvent(btnDailyReward->button, [this] {
        btnDailyReward->HideHand();
        UI().popups->PopupDailyReward().Show();
        Services().PushEvent(TrackingEvent::DailyRewardOpen{});
    });
}

void ScreenMapSaga::Show() {
    ScreenUI::Show();
    UI().PanelNavigation().Hide();
    UI().PanelHeader().SetActiveIngame(false, false);
    UI().PanelHeader().UpdateLevel(false, "");
    // The map has a settings button of its own, in the place of the header's.
    UI().PanelHeader().SetActiveSettingPanel(false);
    PlayerSecret& player = PlayerData();
    // levelStuff counts from 0 and the map from 1, so levelStuff 14 opens level 15. Replaying
    // level 3 sets levelStuff to 2; the max keeps the map from falling back to 3.
    player.sagaMapLevel = std::max(player.sagaMapLevel, player.levelStuff + 1);
    GamePlay().isPlaying = GamePlay().isTutorialLevel = false;
    GamePlay().lastLevel = 0;

    // Set before the list starts, because SagaPathItem::UpdateSelect compares its level with
    // chooseLevel while a cell is filled.
    chooseLevel = player.sagaMapLevel;
    scroller->InitScroller();
    UpdateBtnPlay();
    UpdatebtnDailyChallenge();
    UpdateStuffEntry();
    ShowLeaderboardButton();
    luckyWheelGroup->SetActive(Game().isHaveLuckyWheel);
    if (Game().isHaveLuckyWheel) luckyWheelGroup->CheckState();
    if (auto* quests = Controllers::Find<DailyTask::DailyTaskController>()) quests->UpdateUIHome();
    UpdateDailyReward();
    SetStateDecor();
    RestartPlayHint();
}

namespace {
// The locked button's tooltip in BuildView spells out this level as text, so the two must change
// together.
constexpr int kLeaderboardBestLevel = 16;
}  // namespace

void ScreenMapSaga::ShowLeaderboardButton() {
    const bool isOpen = PlayerData().bestLevelV2 >= kLeaderboardBestLevel;
    // Stays clickable while locked, since OnClickLeaderboard answers a tap on the locked button
    // with the unlock hint.
    leaderboardBtn->interactable = true;
    leaderboardBtn->node().SetActive(Game().isHaveLeaderboard);
    m_leaderboardLock->SetActive(!isOpen);
    m_leaderboardUnlock->SetActive(isOpen);
    m_leaderboardHintUnlock->SetActive(false);
    m_leaderboardTut->SetActive(isOpen && Game().isHaveLeaderboard && !FakeLeaderboardController().dataSave->isShowTut);
    UpdateLeaderboard();
}

void ScreenMapSaga::UpdateLeaderboard() {
    if (!Game().isHaveLeaderboard) return;
    const bool isOpen = PlayerData().bestLevelV2 >= kLeaderboardBestLevel;
    // The badge needs a WeekIndex of 4 or less, besides an open leaderboard and a new event in the
    // save.
    const bool isNewWeek = FakeLeaderboard::FakeLeaderboardExtenstion::WeekIndex(Time::Now()) < 5;
    m_leaderboardNewEvent->SetActive(isOpen && FakeLeaderboardController().dataSave->isHaveNewEvent && isNewWeek);
}

void ScreenMapSaga::UpdatebtnDailyChallenge() {
    btnDailyChallenge->node().SetActive(Game().isHaveDailyChallenge);
    const bool isOpen = PlayerData().sagaMapLevel >= 3;
    btnDailyChallenge->interactable = isOpen;
    const auto* calendar = Pool::Find<PlayerSecretDailyChallenge>();
    const DateTime today = Time::Now();
    // Without a calendar in the pool, no day counts as completed and the badge shows. The null
    // test must come before the call on calendar.
    iconNotiBtnDailyChallenge->SetActive(isOpen && Game().isHaveDailyChallenge &&
                                         (!calendar || !calendar->IsCompletedDay(today.Month(), today.Day())));
}

void ScreenMapSaga::UpdateDailyReward() {
    btnDailyReward->CheckState();
    dailyRewardV2HomeButton->CheckState();
}

void ScreenMapSaga::OnClickLeaderboard() {
    if (PlayerData().bestLevelV2 < kLeaderboardBestLevel) {
        // The hint stays up until ShowLeaderboardButton runs again on the next Show.
        m_leaderboardHintUnlock->SetActive(true);
        return;
    }
    // Hides the hand for now. It comes back on the next Show unless isShowTut has been set in the
    // save by then.
    m_leaderboardTut->SetActive(false);
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    RaiseEvent(EventList::GamePlay::LEADER_BOARD_POPUP);
    Services().PushEvent(TrackingEvent::LeaderboardClickBtn{});
}

// Doesn't check that the level is open; SagaPathItem::OnClick turns locked levels away before it
// calls this.
void ScreenMapSaga::SetChooseLevel(int level) {
    chooseLevel = level;
    UpdateBtnPlay();
}

void ScreenMapSaga::UpdateBtnPlay() {
    textPlayBtnNormal->text = fmt::format("Level {}", chooseLevel);
    // Goes through all the items found, not just the tapped one, so that the former choice loses
    // its frame and its larger scale. Cells filled later read chooseLevel in their own SetData.
    for (SagaPathItem& item : node().FindAllBelow<SagaPathItem>()) item.UpdateSelect();
}

void ScreenMapSaga::UpdateStuffEntry() {
    const int levelUnlock = Config().stuffModeConfig->levelUnlock;
    m_textStuffUnlock->text = fmt::format("Level {}", levelUnlock);
    m_textStuffLevel->text = fmt::format("Level {}", PlayerData().levelStuff + 1);
    Log::Info(fmt::format("Best level {}", PlayerData().bestLevelV2));
    stuffSortBtn->interactable = PlayerData().bestLevelV2 >= levelUnlock;
    stuffSortBtn->node().SetActive(false);
    btnUnlockStuff->node().SetActive(false);
}

void ScreenMapSaga::SetStateDecor() {
    const int levelUnlock = Config().decorationConfig().levelUnlock;
    const bool isOpen = PlayerData().sagaMapLevel >= levelUnlock;
    btnBuild->node().SetActive(Game().isHaveDecoration);
    btnBuild->interactable = isOpen;
    decorationLock->SetActive(!isOpen);
    textUnlockDecor->text = fmt::format("Unlock at Level {}", levelUnlock);

    // While the decoration is locked the count is 0, which switches off the hand, the light and
    // the badge together.
    const int canBuild = isOpen ? UI().ScreenDecoration().NumCanBuild() : 0;
    handBuildObj->SetActive(canBuild > 0 && PlayerData().unlockDecorStep < UnlockDecorStep::ClickBuild);
    lightBuildObj->SetActive(canBuild > 0);
    numCanBuildObj->SetActive(canBuild > 0);
    textNumCanBuild->text = std::to_string(canBuild);
}

void ScreenMapSaga::RestartPlayHint() {
    // The id is made from this screen, so the kill takes away the hint still waiting from an
    // earlier Show. Shown at second 0 and again at second 3, the hand appears at 8 rather than at
    // 5. Unscaled time keeps the wait running when the game's time scale is 0.
    const std::string id = tween::Id("TWEEN_TUT_PLAY", *this);
    tutPlay->SetActive(false);
    tween::Kill(id);
    tween::Delay(*this, kSecondsBeforePlayHint, [this] { tutPlay->SetActive(true); }).SetUnscaled().SetId(id);
}

void ScreenMapSaga::OnClickPlay() {
    RaiseEvent(Events::ON_CLICK_BUTTON);
    // The reverse of the + 1 in Show: choosing level 12 stores 11. It must be stored before the
    // transition, whose callback raises the new-game event.
    PlayerData().levelStuff = chooseLevel - 1;
    Services().PushEvent(TrackingEvent::ClickBtnPlayMap{});
    UI().ScreenLevelLose().lastLevel = 0;
    UI().popups->PopupTransition().Show({}, StartGoodsSort);
}

void ScreenMapSaga::OnClickSettings() {
    RaiseEvent(Events::ON_CLICK_BUTTON);
    Services().PushEvent(TrackingEvent::ClickBtnSettings{});
    UI().popups->PopupSetting().Show();
}

void ScreenMapSaga::OnClickBuild() {
    Services().PushEvent(TrackingEvent::ClickButtonBuild{});
    UI().popups->PopupTransition().Show([] { UI().ShowScreen(UI().ScreenDecoration()); });
    handBuildObj->SetActive(false);
    // The max lets the step move forward but never back for a player who is already past
    // ClickBuild.
    PlayerData().unlockDecorStep = std::max(PlayerData().unlockDecorStep, UnlockDecorStep::ClickBuild);
}

void ScreenMapSaga::OnUnlockStuffPaid() {
    Services().PushEvent(TrackingEvent::SSM_RA_Unlock{});
    RaiseEvent(Events::ON_CLICK_BUTTON);
    UI().popups->PopupTransition().Show(StartGoodsSort);
    PlayerData().isStuffUnlocked = true;
}

}  // namespace Qelv
