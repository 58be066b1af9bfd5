/*
 * Runs the popup between the home screen and a level. Show clears the last visit's state, fills in
 * the texts and buttons and may start a booster's tutorial; taps then only toggle the selection.
 * Play, the free gift and the tutorial all end in StartPlay, which sends the selected boosters
 * through their claim effects to ApplyBoosterLogic, where they are spent, starts the level and
 * hides the popup. Close and HideManual leave without a level, and the two flags tell Hide which
 * way the popup went.
 */
#include "flow/level_start/popup_start_level.h"

#include "ads/ads_controller.h"
#include "core/config/helper_item_config.h"
#include "core/core.h"
#include "core/level/level_in_play.h"
#include "engine/input/input.h"
#include "features/daily_quests/daily_tasks_config.h"
#include "flow/common/level_exit.h"
#include "flow/end_screens/screen_level_lose.h"
#include "flow/home/screen_decoration.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"
#include "tracking/economy_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/widgets/button_state.h"
#include "ui/widgets/panel_win_streak.h"

namespace Qelv {

namespace Events = EventList::GamePlay;

// One row ties together what belongs to a booster. The button and the tutorial flag are pointers
// to members, so the table can be constant while the live values are read from the popup and the
// player's data.
struct PopupStartLevel::Booster {
    Ref<ButtonState> PopupStartLevel::*button;
    HelperType helper;
    RewardType reward;
    /// The number of the first level in which it can be used, where its tutorial shows.
    int unlockLevel;
    bool PlayerSecret::*hasSeenTutorial;

    int Stock() const { return *PlayerData().ItemCount(reward); }
};

// The order of the rows is relied on elsewhere: ShowAnimTransition numbers them from 1,
// CheckAndApplyBooster takes rows 0 and 1, and the tracking code unpacks them as gold, time and
// wand.
const std::array<PopupStartLevel::Booster, 3>& PopupStartLevel::Boosters() {
    static constexpr std::array<Booster, 3> kBoosters{{
        {&PopupStartLevel::m_btnState_x2Gold, HelperType::Boosterx2Gold, RewardType::Boosterx2Gold, 6,
         &PlayerSecret::isShowTutBoosterx2Gold},
        {&PopupStartLevel::m_btnState_addTime, HelperType::BoosterAddTime, RewardType::BoosterAddTime, 7,
         &PlayerSecret::isShowTutBoosterAddTime},
        {&PopupStartLevel::m_btnState_hammer, HelperType::BoosterSuperWand, RewardType::BoosterSuperwand, 8,
         &PlayerSecret::isShowTutBoosterSuperWand},
    }};
    return kBoosters;
}

ButtonState& PopupStartLevel::ButtonOf(const Booster& booster) const {
    return this->*booster.button;
}

void PopupStartLevel::Awake() {
    BasePopup::Awake();
    SetEvent(btnClose, [this] { OnCloseClick(); });
    SetEvent(m_btnPlay, [this] { OnPlayClick(); });
    SetEvent(m_btnFreeGift,
             [this] { AdsController().ShowRewardAds(WhileAlive(*this, [this] { OnFreeGiftEarned(); })); });
    // The tutorial's cover answers a quick tap, whose press and release come in one frame before Update can see it.
    SetEvent(m_btnTutClose, [this] { OnTutorialDone(); });
    // Capturing the row by reference is fine because the table is static and outlives the popup.
    for (const Booster& booster : Boosters()) ButtonOf(booster).SetEvent([this, &booster] { OnBoosterClick(booster); });
}

void PopupStartLevel::Show() {
    BasePopup::Show();
    // The same popup is shown again and again, and Hide reads both flags, so values left from the
    // last visit must go first.
    m_isPlaying = m_isLeaving = false;
    EndTutorial();
    m_txtLevel->text = fmt::format("Level {}", PlayerData().levelStuff + 1);
    // Cleared before a tutorial can start, since StartTutorial selects its booster by toggling it.
    for (const Booster& booster : Boosters()) ButtonOf(booster).SetSelect(false);
    UpdateAllButtons();
    ShowDifficulty();
    ShowLivesOrStreak();

    for (const Booster& booster : Boosters()) {
        // With bestLevelStuff at 5 the next level is 6, which is where double gold unlocks. The
        // three unlock levels differ, so at most one tutorial starts per showing.
        const bool isUnlocking = PlayerData().bestLevelStuff + 1 == booster.unlockLevel;
        // The exchange marks the tutorial as seen and returns the old value in one step. It is
        // reached only in the unlocking level, so the other boosters' flags stay as they are.
        if (isUnlocking && !std::exchange(PlayerData().*booster.hasSeenTutorial, true)) StartTutorial(booster);
    }
}

void PopupStartLevel::UpdateAllButtons() {
    for (const Booster& booster : Boosters()) {
        ButtonState& button = ButtonOf(booster);
        button.UpdateState(booster.Stock());
        button.UpdateLevelUnlock(booster.unlockLevel);
        // Goes by the level about to be played, not the best one. At levelStuff 5 the level is 6:
        // double gold is open, added time (7) and the wand (8) are locked.
        button.SetLock(PlayerData().levelStuff + 1 < booster.unlockLevel);
    }
    ShowLives();
}

void PopupStartLevel::ShowDifficulty() {
    const auto level = Config().stuffModeConfig->GetLevelDataByLevelIndex(PlayerData().levelStuff);
    const bool isHard = Game().IsNewLevelStuff() && level.isHardLevel();
    for (Node& mark : m_obj_hardLevels) mark.SetActive(isHard);
    m_objNormalLevel->SetActive(!isHard);
}

void PopupStartLevel::ShowLivesOrStreak() {
    const bool showsStreak = Game().isHaveWinStreak && UI().IsShowing<ScreenDecoration>();
    m_panelWinStreak->UpdateUI();
    m_panelWinStreak->SetActive(showsStreak);
    // Lives and streak share the place, so one shows when the other does not. The lives' node may
    // be empty, hence the helper rather than a call on the node.
    SetActive(m_objLive, !showsStreak);
}

void PopupStartLevel::ShowLives() {
    if (!m_txtLives) return;
    const int lives = PlayerData().lives;
    m_txtLives->text = PlayerData().isLiveUnlimit() ? "Unlimited lives"
                                                    : fmt::format("{} {} left", lives, lives == 1 ? "life" : "lives");
}

void PopupStartLevel::ShowAnimTransition(int boosterID) {
    int id = 0;
    for (const Booster& booster : Boosters()) {
        if (++id == boosterID || boosterID == -1) ButtonOf(booster).ShowAnimTransition();
    }
}

// A booster out of stock asks for the purchase instead of being toggled, so a tap cannot select
// what the player does not own.
void PopupStartLevel::OnBoosterClick(const Booster& booster) {
    if (booster.Stock() <= 0) return RaiseEvent(Events::SHOW_BUY_MORE_ITEM, {this, booster.helper});
    ButtonState& button = ButtonOf(booster);
    button.SetSelect(!button.IsSelect());
}

void PopupStartLevel::StartTutorial(const Booster& booster) {
    const HelperItemInfo* info = Config().helperItemConfig->GetHelperItem(booster.helper);
    m_txtTutHint->text = info ? info->description : "";
    ButtonState& button = ButtonOf(booster);
    SetHighlight(button, true);
    // Called directly, because SetHighlight has just disabled the button and the player cannot tap
    // it.
    OnBoosterClick(booster);
    m_panelTut->SetActive(true);
    m_TutorialShown.Note();
    m_TutorialButton = button;
}

void PopupStartLevel::EndTutorial() {
    m_panelTut->SetActive(false);
    // Goes over all three and not just m_TutorialButton, which is still empty when Show calls this
    // for the first time. It also enables their buttons again.
    for (const Booster& booster : Boosters()) SetHighlight(ButtonOf(booster), false);
}

/// Lifts the button over the tutorial's backdrop, where it is only to be looked at.
void PopupStartLevel::SetHighlight(ButtonState& button, bool isHighlighted) {
    const Canvas& popups = UI().popups->Canvas();
    auto& canvas = button.node().GetOrAdd<Canvas>();
    canvas.overrideSorting = isHighlighted;
    canvas.sortingLayer = popups.sortingLayer;
    canvas.sortingOrder = popups.sortingOrder + 1;
    button.button->SetEnabled(!isHighlighted);
    button.ActiveHighlight(isHighlighted);
}

void PopupStartLevel::Update() {
    if (!m_panelTut->ActiveSelf()) return;
    // The button's place is known only once the dialog is laid out, and moves while that springs in.
    const Vec3 button = m_TutorialButton->node().Position();
    m_rectTutPoint->SetPosition({button.x, button.y, m_rectTutPoint->Position().z});
    // The card is a child of the pointer, so the opposite offset brings it back to the middle:
    // with the pointer at -250 the card sits at +250.
    m_rectTutCard->SetAnchoredPosition({-m_rectTutPoint->AnchoredPosition().x, m_rectTutCard->AnchoredPosition().y});

    if (m_TutorialShown.IsClosingPress()) OnTutorialDone();
}

void PopupStartLevel::OnTutorialDone() {
    // One tap can arrive both through the cover's button and through Update. The first call hides
    // the panel, so the second stops here and the level is not started twice.
    if (!m_panelTut->ActiveSelf()) return;
    EndTutorial();
    OnPlayClick();
}

void PopupStartLevel::OnPlayClick() {
    RaiseEvent(Events::STUFF_NEW_GAME_FROM_STARTPOPUP);
    StartPlay();
}

void PopupStartLevel::OnFreeGiftEarned() {
    constexpr int kAllBoosters = 4;
    Services().PushEvent(TrackingEvent::reward_ads_general{"ra_booster"});
    RaiseEvent(Events::STUFF_NEW_GAME_FROM_STARTPOPUP);

    // One of each is granted before all three are selected, so ApplyBoosterLogic has something to
    // take away.
    for (const Booster& booster : Boosters()) PlayerData().GetRewards({booster.reward, 1});
    const auto& [gold, time, wand] = Boosters();
    Services().PushEvent(TrackingEvent::RABooster{kAllBoosters, gold.Stock(), time.Stock(), wand.Stock()});
    ShowAnimTransition(-1);
    UpdateAllButtons();
    for (const Booster& booster : Boosters()) ButtonOf(booster).SetSelect(true);
    StartPlay();
}

// m_isPlaying is set first because Hide reads it. A claim effect may still be running when this
// returns, so the boosters can be applied after the popup is hidden; the buttons keep their
// selection until the next Show.
void PopupStartLevel::StartPlay() {
    m_isPlaying = true;
    CheckAndApplyBooster();
    Level().StartGameManual();
    OnHideClick();
}

// The effects run one after the other, gold and then time, and the boosters are applied last. An
// unselected one passes straight on: with only time selected, its flight starts at once. The wand
// has no flight here but is still applied.
void PopupStartLevel::CheckAndApplyBooster() {
    PlayClaimEffect(Boosters()[0], [this] { PlayClaimEffect(Boosters()[1], [this] { ApplyBoosterLogic(); }); });
}

/// Flies the booster to what it acts on, if it is selected.
void PopupStartLevel::PlayClaimEffect(const Booster& booster, Action next) {
    if (!ButtonOf(booster).IsSelect()) return next();
    UI().PanelHeader().PlayBoosterClaimEffect(booster.helper, std::move(next));
}

void PopupStartLevel::ApplyBoosterLogic() {
    for (const Booster& booster : Boosters()) {
        if (!ButtonOf(booster).IsSelect()) continue;
        PlayerData().AddItem(-1, booster.reward, "ingame");
        Level().UseStartBooster(booster.helper);
        RaiseEvent(EventList::DailyTask::UPDATE_TASK, {this, DailyTask::DailyTaskType::UseBooster});
    }
    // Read after the loop, so the tracked stock is what remains: a player who had 3 and used one
    // is reported with 2.
    const auto& [gold, time, wand] = Boosters();
    Services().PushEvent(TrackingEvent::UseBooster{ButtonOf(gold).IsSelect(), ButtonOf(time).IsSelect(),
                                                   ButtonOf(wand).IsSelect(), gold.Stock(), time.Stock(),
                                                   wand.Stock()});
}

void PopupStartLevel::ForceQuitGame() {
    UI().PanelHeader().ForceQuitBoosterClaimEffect();
}

void PopupStartLevel::OnCloseClick() {
    // Back home, the offers that are due wait for the next visit rather than greet a player on the way to a level.
    if (!Game().isHaveSagaMap) UI().ScreenDecoration().CanCheckPopup = false;
    // Set before the calls below, since Hide must already see it to leave the Level button alone.
    m_isLeaving = true;
    LeaveForHub(*this);
    OnHideClick();
}

void PopupStartLevel::Hide() {
    BasePopup::Hide();
    // However it was closed, the home screen's Level button must not stay pressed for a level that never came. On the
    // way back by Close the home screen's own show gives it back, and a tap before that would be lost on the way.
    ScreenDecoration& home = UI().ScreenDecoration();
    if (!m_isPlaying && !m_isLeaving && home.IsShow) home.BtnPlay().SetEnabled(true);
}

void PopupStartLevel::HideManual() {
    // Each call takes one more off the lose screen's lastLevel, so call this once per closing.
    --UI().ScreenLevelLose().lastLevel;
    ScreenDecoration& home = UI().ScreenDecoration();
    home.BtnPlay().SetEnabled(true);
    if (!home.IsShow) {
        if (!Game().isHaveSagaMap) home.CanCheckPopup = false;
        ShowHub();
    }
    OnHideClick();
}

}  // namespace Qelv
