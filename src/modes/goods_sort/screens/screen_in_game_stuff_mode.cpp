/*
 * Runs the controls and displays around the goods-sort board. Show and OnDisable set up and clear
 * the header, and InitNewGame resets the screen for each level. A press on a helper button goes
 * through OnHelperClick, which uses the helper if the player can pay and otherwise opens the shop
 * or an ad; UseHelper takes the payment and StartHelper sets the board to work. The board's
 * callback then frees the buttons again. There are two button layouts, and Game().isHelperV3
 * decides which is in use.
 */
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"

#include "ads/ads_controller.h"
#include "core/config/helper_item_config.h"
#include "core/core.h"
#include "engine/render/particles.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/daily_quests/daily_tasks_config.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/helpers/helper_kinds.h"
#include "modes/goods_sort/screens/tut_helper_group.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/hub/services_controller.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "tracking/ad_events.h"
#include "tracking/level_events.h"
#include "ui/effects/confetti_group.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

using StuffMode::KindOf;

constexpr float kSnowflakesPerSecond = 4;
constexpr float kRestingComboAlpha = 0.16f;
/// A new combo's label comes in this much larger and eases down, a little past its size and back.
constexpr float kComboLabelGrowth = 1.5f, kComboLabelLeast = 0.9f;
/// The combos whose labels are rendered ahead; the digits of longer ones are among theirs.
constexpr int kPreparedCombos = 10;

int PriceOf(HelperType type) {
    return Shared::Config().helperItemConfig->RequireHelperItem(type).GoldPrice();
}

bool IsPiggyBankFull() {
    // The order matters: the controller is not asked unless the feature is on.
    return Shared::Game().isHavePiggyBank && Shared::PiggyBankController().IsUnlock() &&
           Shared::PlayerData().piggyBankCoin >= Shared::Config().piggyBankConfig->Capacity();
}

bool IsCelebrating() {
    const auto* confetti = Pool::Find<ConfettiGroup>();
    // The confetti may not exist yet, which counts as not celebrating.
    return confetti && confetti->IsShowingEffect();
}

}  // namespace

std::array<Ref<ButtonState>, 4> ScreenInGameStuffMode::Layout(bool isV3) const {
    if (isV3) return {btnHintv3, btnFreezev3, btnCleanUpv3, btnRocketv3};
    return {btnHintv1, btnFreezev1, btnCleanUpv1, btnRocketv1};
}

std::array<Ref<ButtonState>, 4> ScreenInGameStuffMode::HelperButtons() const {
    return Layout(Game().isHelperV3);
}

// Finds the button by what its type rewards and not by its place, so the order of the layouts can
// change. If none matches, the first button of the layout is returned, never null.
ButtonState& ScreenInGameStuffMode::ButtonOf(RewardType reward) const {
    for (ButtonState& button : HelperButtons()) {
        if (KindOf(button.type).reward == reward) return button;
    }
    return *HelperButtons().front();
}

ButtonState& ScreenInGameStuffMode::btnHintState() {
    return ButtonOf(RewardType::HintStuff);
}

ButtonState& ScreenInGameStuffMode::btnFreezeState() {
    return ButtonOf(RewardType::FreezeStuff);
}

ButtonState& ScreenInGameStuffMode::btnCleanUpState() {
    return ButtonOf(RewardType::CleanStuff);
}

ButtonState& ScreenInGameStuffMode::btnRocketState() {
    return ButtonOf(RewardType::RocketStuff);
}

Node& ScreenInGameStuffMode::PanelCombo10() const {
    return Game().isHelperV2 ? *panelCombo10Rocket : *panelCombo10Hint;
}

// --- Coming and going

void ScreenInGameStuffMode::Awake() {
    SetEvent(btnSettings, [this] { OpenSettings(); });
    // Both layouts are wired up, so a change of isHelperV3 needs no new handlers.
    for (const bool isV3 : {false, true}) {
        for (const auto& state : Layout(isV3)) SetEvent(state->button, [this, state] { OnHelperClick(state); });
    }
}

void ScreenInGameStuffMode::Show() {
    ScreenUI::Show();
    RaiseEvent(EventList::DailyTask::UPDATE_TASK, {this, DailyTask::DailyTaskType::PlayLevel});
    UI().PanelNavigation().Hide();
    UI().PanelHeader().SetSettingAction([this] { OpenSettings(); });
    StuffMode::Board().node().SetActive(true);
    // Counts the times the player comes to this screen with a full piggy bank.
    if (IsPiggyBankFull()) ++PlayerData().piggyBankReturnHomeTime;
    ArrangeHeader();
    ArrangeControls();
}

void ScreenInGameStuffMode::Hide() {
    ScreenUI::Hide();
    UI().PanelNavigation().Show();
}

// Leaves the board's mode and clears the header of level, clock and in-game state, so that nothing
// of the level remains on other screens.
void ScreenInGameStuffMode::OnDisable() {
    // The scene takes its parts down in any order when the game quits.
    if (!Pool::Find<UIGroup>() || !panelEatItem) return;
    StopEffects();
    // The board may already be gone, so it is looked up and not required.
    if (auto* board = Pool::Find<Qelv::StuffModeGroup>()) board->OnQuitMode();
    PanelHeader& header = UI().PanelHeader();
    header.UpdateLevel(false, "");
    header.UpdateTime(false, "");
    header.SetActiveIngame(false, true);
}

void ScreenInGameStuffMode::ArrangeHeader() {
    PanelHeader& header = UI().PanelHeader();
    UI().SetActiveGroupGold(true);
    header.SetActiveIngame(true, false);
    if (Game().gameMode == GameMode::Stuff)
        header.UpdateLevel(true, fmt::format("LVL {}", PlayerData().levelStuff + 1));
    if (Game().gameMode == GameMode::BlindMode) header.UpdateLevel(true, ChosenDay::Current().Label());
}

void ScreenInGameStuffMode::ArrangeControls() {
    const Qelv::Game& game = Game();
    // Hides the layout that is not in use; without this both sets could show at once.
    for (ButtonState& button : Layout(!game.isHelperV3)) button.SetActive(false);
    for (ButtonState& button : HelperButtons()) {
        const bool isBasic = button.type == HelperType::StuffHint || button.type == HelperType::StuffFreeze;
        // Hint and freeze are always there, while the other two helpers need isHelperV2.
        button.SetActive(isBasic || game.isHelperV2);
    }
    // There is one gold counter for both layouts, and it moves to the slot of the one in use.
    objGoldEarn->SetParent(game.isHelperV3 ? m_goldEarnSlotV3.Get() : m_goldEarnSlot.Get(), false);
    // Settings open from one place at a time: this screen's button, or the header's with
    // isHelperV2.
    SetActive(btnSettings, !game.isHelperV2);
    UI().PanelHeader().SetActiveSettingPanel(game.isHelperV2);
}

void ScreenInGameStuffMode::InitNewGame() {
    // The last level may have ended in the middle of an effect.
    StopEffects();
    for (ButtonState& button : HelperButtons()) {
        const int unlockLevel = StuffMode::UnlockLevelOf(button.type);
        // levelStuff is one less than the level being played. A helper unlocked at level 5 is
        // locked while levelStuff is 3, which is level 4, and opens at 4.
        button.SetLock(PlayerData().levelStuff < unlockLevel - 1);
        button.UpdateLevelUnlock(unlockLevel);
    }
    SetActiveBlockAll(false);
    ArrangeHeader();
    UpdateCombo(0, 0);
    PrepareComboLabel();
    // A freeze still showing from the last level would leave the header frozen and the snow
    // falling.
    SetTimeFreeze(false);
    UpdateAllButtons();
    // Comes last, when the locks and counts of the buttons are up to date.
    tutHelperGroup->CheckTutHelper();
}

void ScreenInGameStuffMode::OpenSettings() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    Services().PushEvent(TrackingEvent::ClickBtnSettings{});
    UI().popups->PopupSettingSmall<BasePopup>().Show();
}

// --- What the level shows

void ScreenInGameStuffMode::UpdateAllButtons() {
    for (ButtonState& button : HelperButtons()) button.UpdateState(KindOf(button.type).Owned());
}

void ScreenInGameStuffMode::CheckGold() {
    for (ButtonState& button : HelperButtons()) button.CheckGold();
}

void ScreenInGameStuffMode::UpdateTime(float time) {
    // The fraction is cut off and a negative time shows as zero: 125.9 becomes 125 and reads
    // 02:05.
    const int seconds = std::max(0, TruncateToInt(time));
    UI().PanelHeader().UpdateTime(true, fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

// An index of zero or less means no combo: the label gives way to the resting one, and the bar is
// full but faint. Otherwise comboPercent fills the bar, held between 0 and 1.
void ScreenInGameStuffMode::UpdateCombo(int comboIndex, float comboPercent) {
    const bool isRunning = comboIndex > 0;
    SetActive(m_txtCombo, isRunning);
    SetActive(m_objComboAtRest, !isRunning);
    m_imgComboProgress->fillAmount = isRunning ? std::clamp(comboPercent, 0.0f, 1.0f) : 1;
    // At rest the bar is full, and must not pass for a combo that has just begun.
    m_imgComboProgress->color.a = isRunning ? 1 : kRestingComboAlpha;

    std::string text = fmt::format("COMBO x{}", comboIndex);
    // The bar can be updated many times during one combo, and the label must jump only when its
    // number changes.
    if (text == m_txtCombo->text) return;
    m_txtCombo->text = std::move(text);
    if (!isRunning) return;
    Node& label = m_txtCombo->node().SetLocalScale(kComboLabelGrowth);
    // If the last combo's tween is still running, it would pull the label's size against the new
    // one.
    tween::KillTarget(label);
    tween::Scale(label, 1, 0.3f).SetEase(Ease::OutBack).SurviveKillAll();
}

/// The first combo of a level starts as goods clear, among the busiest frames of play, so its label's letters are
/// rendered with the level.
void ScreenInGameStuffMode::PrepareComboLabel() {
    std::vector<std::string> texts;
    // x1 to x10 contain every digit from 0 to 9, so x27 needs no letter that is not ready.
    for (int combo = 1; combo <= kPreparedCombos; ++combo) texts.push_back(fmt::format("COMBO x{}", combo));
    m_txtCombo->PrepareLetters(texts, kComboLabelLeast, kComboLabelGrowth);
}

// Changes the header as well as the snow. StartHelper calls SetSnow alone when a freeze helper
// begins and ends.
void ScreenInGameStuffMode::SetTimeFreeze(bool isFreeze) {
    UI().PanelHeader().SetTimeFreeze(isFreeze);
    SetSnow(isFreeze);
}

void ScreenInGameStuffMode::SetSnow(bool isActive) {
    for (Particles& snow : snowEffect) snow.style.rate = isActive ? kSnowflakesPerSecond : 0;
}

void ScreenInGameStuffMode::ShowTut(bool isShow) {
    panelTUT->SetActive(isShow);
}

void ScreenInGameStuffMode::ShowCombo10(bool isShow) {
    Node& banner = PanelCombo10();
    tween::KillTarget(banner);
    // The banner starts at no size, whether it is to grow in or to be hidden.
    banner.SetActive(isShow).SetLocalScale(0);
    if (isShow) tween::Scale(banner, 1, 0.3f).SetEase(Ease::OutBack).SurviveKillAll();
}

void ScreenInGameStuffMode::UpdateGoldEarn(int customNumber) {
    txtGoldEarn->text = std::to_string(customNumber);
}

void ScreenInGameStuffMode::UpdateGoldEarnColor(Color newColor) {
    txtGoldEarn->color = newColor;
    // White stands for normal gold; any other colour brings the picture for doubled gold.
    imgGoldEarn->sprite = newColor == Color::White() ? sprGoldEarnNormal : sprGoldEarnx2;
}

// Also locks the settings button, which SetActiveBlockAll does not. The two use separate switches,
// so lifting one leaves the other in force.
void ScreenInGameStuffMode::LockAllButtons(bool isLock) {
    for (ButtonState& state : HelperButtons()) state.button->interactable = !isLock;
    btnSettings->interactable = !isLock;
}

void ScreenInGameStuffMode::SetActiveBlockAll(bool isBlock) {
    for (ButtonState& button : HelperButtons()) button.ActiveBlock(isBlock);
}

void ScreenInGameStuffMode::PlayTimeOutEffect(bool isPlay) {
    SetActive(m_imgTimeOut, isPlay);
}

// --- Helper buttons

void ScreenInGameStuffMode::OnHelperClick(ButtonState& button) {
    // The level is won a moment before the confetti starts, and a helper would be wasted on it.
    if (IsCelebrating() || StuffMode::Board().m_isEndgame) return;
    // Resetting the combo unlocks the buttons, and two helpers at work would pick the same goods.
    if (button.type == HelperType::StuffFreeze ? StuffMode::Board().IsFreezing() : StuffMode::Board().IsHinting) return;
    tutHelperGroup->HideTut();
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);

    // What is owned or can be bought with gold is used at once. Failing that, the shop opens if
    // there is one, and otherwise an ad is offered.
    if (CanPay(button.type)) {
        UseHelper(button);
    } else if (Game().isHaveIAPShop) {
        RaiseEvent(EventList::GamePlay::SHOW_BUY_MORE_ITEM, {this, button.type});
    } else {
        AdsController().ShowRewardAds([this, button = Ref<ButtonState>(button)] { OnHelperAdWatched(button); });
    }
}

bool ScreenInGameStuffMode::CanPay(HelperType type) const {
    // Gold pays for a helper only with isHelperV3; without it, the player must own one.
    return KindOf(type).Owned() > 0 || (Game().isHelperV3 && PlayerData().IsEnoughGold(PriceOf(type)));
}

// Expects CanPay to have agreed, and does not check the gold again. An owned helper is spent
// before gold: with 2 owned, 1 is left and the gold is untouched.
void ScreenInGameStuffMode::UseHelper(ButtonState& button) {
    const StuffMode::HelperKind& kind = KindOf(button.type);
    RaiseEvent(EventList::DailyTask::UPDATE_TASK, {this, DailyTask::DailyTaskType::UseHelper});
    if (kind.Owned() > 0) {
        PlayerData().AddItem(-1, kind.reward, "ingame");
    } else {
        PlayerData().AddGold(-PriceOf(kind.type));
    }
    // The payment may have changed the count of this helper or the gold for all of them, so every
    // button is refreshed.
    UpdateAllButtons();
    PlayerData().AddLevelTrackingDataAuto(kind.type, PlayerSecret::AddType::useHelper);
    Services().PushEvent(TrackingEvent::SSM_UseHelper{kind.type});
    StartHelper(kind.type);
    // Asked again after the payment: the last owned helper, or one bought with gold, leaves none
    // in stock.
    if (kind.Owned() <= 0) button.ShowAdIcon();
}

void ScreenInGameStuffMode::StartHelper(HelperType type) {
    Qelv::StuffModeGroup& board = StuffMode::Board();
    // Play goes on during a freeze, so only its own button rests.
    if (type == HelperType::StuffFreeze) {
        btnFreezeState().ActiveBlock(true);
        SetSnow(true);
        board.UseHelperFreeze([this] {
            // Runs when the board reports the end of the freeze, and undoes the two steps above.
            SetSnow(false);
            btnFreezeState().ActiveBlock(false);
        });
        return;
    }
    // The lock comes before the helper starts, so that its callback always has a lock to lift. A
    // type that matches none of the branches below would leave the buttons locked.
    LockAllButtons(true);
    const auto unlock = [this] { LockAllButtons(false); };
    if (type == HelperType::StuffHint) board.UseHelperHint(unlock, true, true);
    if (type == HelperType::StuffCleanUp) board.UseCleanUp(unlock);
    if (type == HelperType::StuffRocket) board.UseRocket(unlock);
}

// The ad adds one helper to the player's stock but does not start it; the player presses the
// button again to use it.
void ScreenInGameStuffMode::OnHelperAdWatched(ButtonState& button) {
    Services().PushEvent(TrackingEvent::reward_ads_general{"add_helper"});
    PlayerData().AddItem(1, KindOf(button.type).reward, "ingame", true);
    UpdateAllButtons();
    PlayerData().AddLevelTrackingDataAuto(button.type, PlayerSecret::AddType::getHelperByRA);
    Services().PushEvent(TrackingEvent::SSM_RewardAdsHelper{button.type});
    button.ShowAnimTransition();
}

}  // namespace Qelv
