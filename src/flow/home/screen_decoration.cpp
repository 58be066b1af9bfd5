// Showing the home screen, its home view and its icons. The build view is in screen_decoration_build.cpp.

#include "flow/home/screen_decoration.h"

#include "core/config/good_sort_config.h"
#include "core/core.h"
#include "core/player/race_save_data.h"
#include "features/daily_challenge/daily_challenge_controller.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "features/daily_quests/daily_task_controller.h"
#include "features/daily_quests/popup_daily_task_main_view.h"
#include "features/daily_reward/daily_reward_config.h"
#include "features/daily_reward/daily_reward_v2_controller.h"
#include "features/daily_reward/popup_daily_reward.h"
#include "features/daily_reward/popup_daily_reward_v2.h"
#include "features/decoration/decoration_group.h"
#include "features/decoration/decoration_reward_progress.h"
#include "features/endless_treasure/endless_treasure_controller.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/leaderboard_home_button.h"
#include "features/leaderboard/popup_fake_leaderboard_user_profile.h"
#include "features/lucky_wheel/lucky_wheel_home_button.h"
#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_home_button.h"
#include "features/race/popup_level_race.h"
#include "features/race/popup_race_finished.h"
#include "features/race/race_controller.h"
#include "features/treasure_island/island_home_icon.h"
#include "features/treasure_island/popup_island.h"
#include "features/treasure_island/treasure_island_controller.h"
#include "flow/home/panel_home.h"
#include "flow/settings/popup_setting.h"
#include "modes/goods_sort/levels/blind_mode_config.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "services/hub/services_controller.h"
#include "shop/offers/button_iap_home.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/piggy_bank/piggy_bank_home_button.h"
#include "shop/piggy_bank/popup_piggy_bank.h"
#include "shop/shop_controller.h"
#include "tracking/daily_events.h"
#include "tracking/home_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"
#include "ui/widgets/panel_win_streak.h"

namespace Qelv {
namespace {

constexpr std::string_view kPlayHint = "TWEEN_TUT_OPEN";
// Counted from the last time the home view was shown, since ShowHomeView schedules the hint again
// each time and Schedule drops the earlier timer.
constexpr float kSecondsBeforePlayHint = 5;
constexpr float kBottomRowSlideUnits = 3;

bool IsNextLevelHard() {
    // With the level flag off, the answer is no before the config is read.
    if (!Shared::Game().IsNewLevelStuff()) return false;
    // levelStuff counts from zero: at 4 this asks for index 4, while the home view labels the same
    // level "Level 5". A level without layer data counts as not hard, and isHardLevel isn't asked
    // for it.
    const auto level = Shared::Config().stuffModeConfig->GetLevelDataByLevelIndex(Shared::PlayerData().levelStuff);
    return !level.itemsInLayerDatas.empty() && level.isHardLevel();
}

/// When it has just become worth opening or full, and every few levels while it stays full.
bool HasPiggyBankNews(const PlayerSecret& player, const PiggyBankConfig& bank) {
    constexpr int kLevelsBetweenReminders = 5;
    // Tested before the comparison of totals below, so a full bank still reminds when nothing was
    // added since the last visit. QueuePiggyBank sets the counter back to 0 when it acts on this,
    // which spaces the reminders out.
    if (player.piggyBankCoin >= bank.Capacity() && player.piggyBankReturnHomeTime >= kLevelsBetweenReminders)
        return true;
    // True only on the visit where the step is crossed. With a step of 100, 80 last time and 120
    // now is news; 100 last time and 120 now is not.
    const auto hasReached = [&](int step) {
        return player.piggyBankCoin >= step && player.piggyBankCoinLastTime < step;
    };
    // If the total is the same as at the last visit, neither step can be news, whatever the
    // amounts are.
    return player.piggyBankCoinLastTime != player.piggyBankCoinTotal &&
           (hasReached(bank.OpenFrom()) || hasReached(bank.Capacity()));
}

/// A quest that has newly finished brings the quest popup up once.
void QueueDailyQuests() {
    auto* quests = Controllers::Find<DailyTask::DailyTaskController>();
    // Without the controller there is neither a button to refresh nor a popup to queue.
    if (!quests) return;
    quests->UpdateUIHome();
    Popups& popups = Shared::UI().popups;
    if (quests->IsHaveNewTaskCanClaim()) popups.PopupStack().AddPopup(popups.PopupDailyTaskMainView());
}

/// After each level of a run, and when the island is offered again.
void QueueIsland() {
    TreasureIslandController& island = Shared::TreasureIslandController();
    // Asked before the branch, so the call also runs for a player who has joined, though its
    // answer then goes unused.
    const bool isOffered = island.isNeedShowHomePopup();
    const PlayerSecret& player = Shared::PlayerData();
    // A player who has joined sees the island for an update or a waiting win; one who hasn't sees
    // it only when it is offered.
    const bool isDue = player.islandIsJoinedEvent
                           ? player.islandIsUpdate || TreasureIslandController::IsWinWaiting(player)
                           : isOffered;
    Popups& popups = Shared::UI().popups;
    if (isDue) popups.PopupStack().AddPopup(popups.PopupIsland());
}

/// The offer of a race every eighth win, and the result of one until it is paid.
void QueueRace() {
    Race::RaceController& controller = Shared::RaceController();
    controller.UpdateHomeUI();
    RaceSaveData& race = *controller.raceSaveData;
    Popups& popups = Shared::UI().popups;
    if (controller.IsUnlock() && !race.isRaceOn && !race.isPendingEndEvent && race.numPendingOpenEvent == -2) {
        popups.PopupStack().AddPopup(popups.PopupLevelRace());
        // Moving the counter off -2 and saving in the same step as queueing keeps the next visit
        // from making the same offer again.
        race.numPendingOpenEvent = 8;
        RaiseEvent(EventList::SAVE_DATA);
    }
    // A pending result also blocks the offer above, so one visit doesn't queue both race popups.
    // This flag isn't cleared here, so the result is queued on each visit while it stays set.
    if (race.isPendingEndEvent) popups.PopupStack().AddPopup(popups.PopupRaceFinished());
}

void QueuePiggyBank() {
    PlayerSecret& player = Shared::PlayerData();
    const PiggyBankConfig& bank = *Shared::Config().piggyBankConfig;
    // Tests for equality, not for "at least": with an unlock level of 10 it is true only while the
    // best level is 9, and only until the flag is set.
    const bool isNew = player.bestLevelStuff + 1 == bank.unlockLevel && !player.piggyBankShowFirstTime;
    if (isNew || HasPiggyBankNews(player, bank)) {
        // The introduction and the reminders keep separate marks. Showing the bank for the first
        // time leaves the reminder counter as it was.
        if (isNew) {
            player.piggyBankShowFirstTime = true;
        } else {
            player.piggyBankReturnHomeTime = 0;
        }
        Popups& popups = Shared::UI().popups;
        popups.PopupStack().AddPopup(popups.PopupPiggyBank());
    }
    // Written on every visit, also when nothing was queued, so that HasPiggyBankNews compares with
    // the previous visit and not with the previous popup. It has to come after that check, or no
    // step would be seen as crossed.
    player.piggyBankCoinLastTime = player.piggyBankCoinTotal;
}

}  // namespace

void ScreenDecoration::LocateScreen() {
    ScreenUI::LocateScreen();
    // Lets other code reach this screen through the IHomeScreen interface alone.
    Pool::SetAs<IHomeScreen>(*this);
}

void ScreenDecoration::Awake() {
    btnBuild->onClick.Add(*this, [this] {
        Services().PushEvent(TrackingEvent::ClickButtonBuild{});
        // The build view doesn't run CheckShowTut, so the dimming and the raised build button have
        // to be ended here, before the switch.
        TutHighLight(false);
        Show(kBuildView, false);
    });
    SetEvent(btnPlay, [this] { OnClickPlay(); });
    SetEvent(btnCloseBuild, [this] { OnClickCloseBuild(); });
    SetEvent(btnNext, [this] { OnClickNext(); });
    for (const auto& calendar : {btnBlindMode, btnOpenGoodSort}) {
        SetEvent(calendar, [] {
            RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
            UI().popups->PopupDailyChallenge().Show();
        });
    }
    SetEvent(btnDailyReward, [this] { OnClickDailyReward(); });
    PlayBtnPlayAnim();
}

// Four yoyo loops of 0.4 s make two swells to 1.1 and back, and the even count leaves the button
// at its starting size. With the 2 s rest, one cycle lasts 3.6 s. Awake starts it once and nothing
// here restarts it, hence SurviveKillAll.
void ScreenDecoration::PlayBtnPlayAnim() {
    btnPlay->node().visuals.isAmbient = true;
    Sequence(*this)
        .Append(tween::Scale(btnPlay, 1.1f, 0.4f).SetLoops(4, LoopType::Yoyo))
        .AppendInterval(2)
        .SetLoops(Tween::kEndless)
        .SurviveKillAll();
}

void ScreenDecoration::OnClickPlay() {
    // Comes before the button is disabled, so that Play still works after a reminder has taken the
    // place of the level.
    if (ShowDailyRewardReminder()) return;
    // A second tap can't start a second game. Show() enables the button again when the screen
    // comes back.
    btnPlay->SetEnabled(false);
    // Followed, the hint has done its work.
    Unschedule(kPlayHint);
    m_panelTutPlay->SetActive(false);
    RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME);
}

// Checks the first daily reward, then the second version, and opens at most one reminder per
// press. A true result tells OnClickPlay not to start the level. The "already shown" flags are
// only read here, and a reward whose button is missing or hidden never holds Play up.
bool ScreenDecoration::ShowDailyRewardReminder() {
    if (Game().isHaveDailyReward && btnDailyReward && btnDailyReward->node().ActiveSelf() &&
        !PlayerData().isShowDailyRewardRemindTutorial) {
        m_panelTutDailyReward->SetActive(false);
        UI().popups->PopupDailyReward().ShowRemindTutorial(false);
        return true;
    }
    if (Game().isHaveDailyRewardV2 && dailyRewardV2HomeButton && dailyRewardV2HomeButton->IsActive() &&
        !DailyRewardV2Controller().Data().isShowNotificationPopup) {
        dailyRewardV2HomeButton->HideHand();
        UI().popups->PopupDailyRewardV2().ShowPanelNotification(true);
        return true;
    }
    return false;
}

void ScreenDecoration::OnClickDailyReward() {
    m_panelTutDailyReward->SetActive(false);
    // The popup opens from the completion callback, once the icons have moved away. The tracking
    // event below doesn't wait for that and goes out at the tap.
    HideHomeIcons([] { UI().popups->PopupDailyReward().Show(); }, false);
    Services().PushEvent(TrackingEvent::DailyRewardOpen{});
}

void ScreenDecoration::RefreshDailyReward() {
    if (dailyRewardButton) dailyRewardButton->CheckState();
}

void ScreenDecoration::CheckDailyRewardNoti() {
    if (Game().isHaveDailyReward && dailyRewardButton) dailyRewardButton->CheckIconNoti();
}

// Searches below the parent on first use and keeps the result, so buttons added there later aren't
// found. Inactive ones are included, since an offer may be hidden at that moment. If the search
// finds nothing, the next call searches again.
const std::vector<Ref<ButtonIAPHome>>& ScreenDecoration::BtnsIAPHome() {
    if (m_btnsIAPHome.empty()) {
        m_btnsIAPHome = m_trans_IAPButtonsParent->FindAllBelow<ButtonIAPHome>(Search::IncludeInactive);
    }
    return m_btnsIAPHome;
}

PanelWinStreak* ScreenDecoration::PanelWinStreak() {
    return SingleGetChild<Qelv::PanelWinStreak>(true);
}

// The order matters: RefreshFeatures fills the popup queue that is started near the end, and
// RefreshScene settles which scene is current and turns the hammer container on before the view is
// chosen, as the home view has to turn it off again.
void ScreenDecoration::Show() {
    ScreenUI::Show();
    Game().gameMode = GameMode::Stuff;
    UI().PanelNavigation().Show();
    // The popup that sent the icons away may have been closed while this screen was hidden.
    if (!isShowIcon && !UI().IsShowPopups()) ShowHomeIcons({}, false);
    RefreshFeatures();
    RefreshHeader();
    btnPlay->SetEnabled(true);
    objHardLevel->SetActive(IsNextLevelHard());
    RefreshScene();

    // A finished scene stays up, with its banner, until its reward has been taken.
    const bool isRewardWaiting = CurrentDecoration().IsCompleteScene();
    Show(isRewardWaiting ? kBuildView : kHomeView, true);
    // Has to follow the view switch: ShowBuildView turns the hammers and their header count on,
    // and the completed state turns them off again for the banner.
    if (isRewardWaiting) CheckSceneComplete();

    if (Game().isHaveIAPShop) ShopController().CheckShowPopupOffer();
    UI().UpdateGold();
    SetActive(btnOpenGoodSort,
              Game().isHaveGoodSortMode && PlayerData().levelStuff >= Config().goodSortConfig->unlockLevel);
    SetActive(btnBlindMode, Game().isHaveBlindMode && PlayerData().levelStuff >= Config().blindModeConfig->unlockLevel);
    // The view switch above has already run this, but before the two calendar buttons got their
    // visibility, which the badges depend on.
    CheckDailyChallengeNoti();
    // Nothing comes between a new player and the first build: what is queued waits for the next visit.
    if (CanCheckPopup && !m_panelTut->ActiveInHierarchy()) UI().popups->PopupStack().ShowPopup();
    RaiseEvent(EventList::GamePlay::UPDATE_WIN_STREAK);
    // Makes a false value last for one visit only: code that clears it skips the popups once, and
    // the queue starts again at the next Show.
    CanCheckPopup = true;
}

/// Refreshes the features' buttons, and queues those of their popups that are due.
void ScreenDecoration::RefreshFeatures() {
    AskForLeaderboardName();
    luckyWheelHomeButton->SetActive(LuckyWheelHomeButton::IsUnlock());
    if (LuckyWheelHomeButton::IsUnlock()) luckyWheelHomeButton->UpdateUI();
    piggyBankHomeButton->SetActive(PiggyBankController().IsUnlock());
    if (Game().isHavePiggyBank) QueuePiggyBank();
    QueueDailyQuests();
    if (Game().isHaveTreasureIsland) QueueIsland();
    if (Game().isHaveMasterPass) Shared::MasterPassController().UpdateHomeUI();
    if (!Game().isHaveMasterPass) btnMasterPass->node().SetActive(false);
    if (Game().isHaveLevelRace) QueueRace();
    // QueueRace refreshes the race button itself, so this covers the case where the feature is
    // off. Either way the button is updated once.
    if (!Game().isHaveLevelRace) RaceController().UpdateHomeUI();
    EndlessTreasureController().UpdateHomeUI();
    RefreshDailyReward();
    CheckDailyRewardNoti();
}

/// With the online boards, a player who reaches the tab is asked once for the name that the others will see.
void ScreenDecoration::AskForLeaderboardName() {
    if (!Game().isHaveLeaderboard || !Game().isHaveLeaderboardV3) return;
    auto& save = *FakeLeaderboardController().dataSave;
    if (save.isShowTut || save.isEditName || !UI().PanelNavigation().isLeaderboardUnlock()) return;
    // The cast gives null both when no such screen is found and when it has another type.
    auto* profile = dynamic_cast<FakeLeaderboard::PopupFakeLeaderboardUserProfile*>(
        UI().FindScreen<FakeLeaderboard::PopupFakeLeaderboardUserProfile>());
    if (!profile) return;
    // Set only once the popup is known to exist, so a player for whom it wasn't found is asked at
    // a later visit. It is saved before the popup opens, so quitting during the question doesn't
    // bring it back.
    save.isShowTut = true;
    RaiseEvent(EventList::SAVE_DATA);
    profile->ShowName();
}

// The header belongs to the UI and not to this screen, so its background, its in-game parts and
// what its settings button does are set again at each Show.
void ScreenDecoration::RefreshHeader() {
    PanelHeader& header = UI().PanelHeader();
    header.ActiveBG(false);
    header.SetActiveIngame(false, false);
    header.SetSettingAction([] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        UI().popups->PopupSetting().Show();
    });
}

void ScreenDecoration::Show(int panelType, bool forceHideBuild) {
    // The hint at Play ends the build tutorial: it leads a player who has just built back to the levels, and
    // doesn't greet every return home.
    m_isPlayHintDue = IsShow && PanelType != kHomeView && PlayerData().isShowStuffDecoTut;
    PanelType = panelType;
    m_panelTutCloseDecor->SetActive(false);
    m_panelTutPlay->SetActive(false);
    // With the saga map on, the build view is drawn even when the home view is asked for, while
    // PanelType keeps the requested value, which is what IsHomeView reports.
    if (panelType != kHomeView || Game().isHaveSagaMap) {
        ShowBuildView();
    } else {
        ShowHomeView(forceHideBuild);
    }
    UI().PanelHeader().UpdateStatus();
    islandHomeIcon->CheckState();
    if (Game().isHaveLeaderboard) FakeLeaderboardController().CheckEndTournament();
    leaderboardHomeButton->CheckState();
    CheckDailyChallengeNoti();
    if (dailyRewardV2HomeButton) dailyRewardV2HomeButton->CheckState();
}

void ScreenDecoration::ShowHomeView(bool forceHideBuild) {
    UI().PanelNavigation().Show();
    m_panelHome->SetActive(true);
    containerHammer->SetActive(false);
    btnCloseBuild->node().SetActive(false);
    SetActive(decorationRewardProgress, false);
    textLevel->text = fmt::format("Level {}", PlayerData().levelStuff + 1);
    // The parameter is turned round: forcing passes false, for no animation. Show() forces, as the
    // screen is only just appearing; closing the build view doesn't.
    CurrentDecoration().HideBuild(!forceHideBuild);

    UI().SetActiveGroupGold(true);
    UI().PanelHeader().SetActiveGroupLive(true);
    UI().UpdateGold();

    const int canBuild = NumCanBuild();
    textNumCanBuild->text = std::to_string(canBuild);
    notiCanBuild->SetActive(canBuild > 0);
    notiCanBuildEffect->SetActive(canBuild > 0);

    // Both conditions are read when the timer fires, so a daily reward hint that appeared during
    // the wait still wins. If the player has gone to the build view by then, that switch has made
    // the flag false, and the late call merely keeps the hint hidden.
    Schedule(kPlayHint, kSecondsBeforePlayHint, [this] {
        const bool isOtherHint = (m_panelTutDailyReward && m_panelTutDailyReward->ActiveSelf()) ||
                                 (dailyRewardV2HomeButton && dailyRewardV2HomeButton->IsShowHand());
        m_panelTutPlay->SetActive(m_isPlayHintDue && !isOtherHint);
    });
    CheckShowTut();
}

void ScreenDecoration::HideHomeIcons(Action onComplete, bool isNeedShowHeader) {
    isShowIcon = false;
    // Only the callback made by UnblockAfter turns taps on again, so panelHome must run it at the
    // end or the UI stays blocked.
    UI().SetActiveAllRaycasts(false);
    panelHome->HideIcons(UnblockAfter(std::move(onComplete)));
    UI().PanelHeader().HideHeader(isNeedShowHeader);
    tween::KillTarget(*panelBotButtons);
    // The distance is in world units and the anchored position in local ones, hence the division:
    // at a world scale of 0.01, 3 units become 300. The move is relative to where the row is now,
    // so hiding an already hidden row pushes it further down.
    tween::MoveAnchoredY(panelBotButtons, -kBottomRowSlideUnits / node().WorldScale().y, Config().homeAnimDuration)
        .SetRelative()
        .SetEase(Ease::InBack)
        .SurviveKillAll();
}

void ScreenDecoration::ShowHomeIcons(Action onComplete, bool isForceShowHeader) {
    isShowIcon = true;
    UI().SetActiveAllRaycasts(false);
    panelHome->ShowIcons(UnblockAfter(std::move(onComplete)));
    UI().PanelHeader().ShowHeader(isForceShowHeader);
    tween::KillTarget(*panelBotButtons);
    // Goes to the absolute rest position and not back by the same distance, so the row ends in
    // place even if a hide was cut short or ran twice. The kill before it keeps two moves from
    // pulling at the row together.
    tween::MoveAnchored(panelBotButtons, Vec2{}, Config().homeAnimDuration).SetEase(Ease::OutBack).SurviveKillAll();
}

Action ScreenDecoration::UnblockAfter(Action onComplete) {
    return [onComplete = std::move(onComplete)] {
        // First, so that a failure in the action can't leave the UI deaf.
        UI().SetActiveAllRaycasts(true);
        // Show() brings the icons back with an empty action, so it goes through Invoke and isn't
        // called directly.
        Invoke(onComplete);
    };
}

void ScreenDecoration::ForceQuitAnim() {
    panelHome->ForceQuitAnim();
}

void ScreenDecoration::Schedule(std::string_view name, float seconds, Action action) {
    Unschedule(name);
    // The id joins the name with this screen, and Unschedule builds the same pair to find the
    // timer. The delay runs in unscaled time, so slowing or pausing the game's time doesn't hold a
    // hint back.
    tween::Delay(*this, seconds, std::move(action)).SetUnscaled().SetId(tween::Id(name, *this));
}

void ScreenDecoration::Unschedule(std::string_view name) {
    tween::Kill(tween::Id(name, *this));
}

void ScreenDecoration::CheckDailyChallengeNoti() {
    // Reads the buttons' own active flags, so whoever changes their visibility has to do it before
    // calling this.
    const bool hasGoodSort = Game().isHaveGoodSortMode && btnOpenGoodSort->node().ActiveSelf();
    const bool hasBlind = Game().isHaveBlindMode && btnBlindMode->node().ActiveSelf();
    const DateTime today = Time::Now();
    const bool isDue = !DailyChallenge().IsCompletedDay(today.Month(), today.Day());
    // One badge for the one calendar, on whichever of its buttons shows.
    objDailyChallengeNoti->SetActive((hasGoodSort || hasBlind) && isDue);
    m_goodSortNoti->SetActive(hasGoodSort && !hasBlind && isDue);
}

}  // namespace Qelv
