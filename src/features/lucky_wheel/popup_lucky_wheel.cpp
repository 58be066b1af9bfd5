/*
 * Runs the wheel from the tap to the prize. HandleSpin draws the segment first and then turns the
 * wheel to it, so the animation shows a result that is already settled. EndSpin sets _hasReward
 * and calls UpdateButtonState, which hands over to PayPrize; that takes the points and opens the
 * reward popup, whose callback clears both flags and shows the wheel again. IsSpinning stays true
 * from the tap until that claim, so further spins and refreshes at midnight are ignored meanwhile.
 */
#include "features/lucky_wheel/popup_lucky_wheel.h"

#include <cmath>

#include "ads/ads_controller.h"
#include "core/config/game_config.h"
#include "core/core.h"
#include "features/lucky_wheel/lucky_wheel_config.h"
#include "features/lucky_wheel/lucky_wheel_group.h"
#include "features/lucky_wheel/lucky_wheel_home_button.h"
#include "features/lucky_wheel/lucky_wheel_item.h"
#include "flow/rewards/popup_get_reward.h"
#include "services/hub/services_controller.h"
#include "tracking/daily_events.h"
#include "ui/framework/ui_group.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {

double SecondsToMidnight() {
    const DateTime now = Time::Now();
    // At 22:30 this gives 5400. At midnight exactly it gives a full day, not 0, so a timer started
    // then waits for the next midnight.
    return (now.Date().AddDays(1) - now).TotalSeconds();
}

LuckyWheelConfig& PopupLuckyWheel::Config() {
    return *Shared::Config().luckyWheelConfig;
}

void PopupLuckyWheel::Awake() {
    BasePopup::Awake();
    SetEvent(btnFree, [this] { HandleSpin(); });
    SetEvent(btnAds, [this] { AdsController().ShowRewardAds(WhileAlive(*this, [this] { HandleSpin(); })); });
    SetEvent(btnClaim, [] {});
}

void PopupLuckyWheel::Show() {
    BasePopup::Show();
    SetActive(btnClose, true);
    // Opening the popup is what counts as joining. It is set before the home button is redrawn,
    // since that swaps its banner for the progress bar by this flag.
    PlayerData().luckyWheelIsJoin = true;
    if (auto* button = Scene::Find<LuckyWheelHomeButton>(Search::IncludeInactive)) button->UpdateUI();
    panelWheel->SetActive(true);
    panelGotReward->SetActive(false);
    if (!IsSpinning) {
        UpdateButtonState();
        counterObj->SetActive(false);
    }
    _remainTime = SecondsToMidnight();
    // Show runs again after a claim, so the earlier timer is dropped; otherwise several would fire
    // at midnight.
    m_NewDay.Kill();
    m_NewDay = tween::Delay(*this, static_cast<float>(_remainTime), [this] { TriggerOnNewDay(); }).SetUnscaled();
    LoadRewards(false);
    ShowPoints();
    RaiseEvent(EventList::SAVE_DATA);
}

// Splits the points into whole spins and a remainder: if a spin cost 10, 23 points would show 2
// spins and a bar at "3/10".
void PopupLuckyWheel::ShowPoints() {
    const int points = PlayerData().luckyWheelItemEatCount;
    imgLuckyWheelProgress->fillAmount = static_cast<float>(points % kSpinCost) / kSpinCost;
    textLuckyWheelNumber->text = fmt::format("{}/{}", points % kSpinCost, kSpinCost);
    spinNumberObj->SetActive(points >= kSpinCost);
    textSpinNumber->text = std::to_string(points / kSpinCost);
}

void PopupLuckyWheel::UpdateButtonState() {
    for (const Ref<Button>& button : {btnFree, btnAds, btnClaim}) SetActive(button, false);
    outOfSpinObj->SetActive(false);
    panelGotReward->SetActive(false);
    // A pass through here with the flag set charges for a spin. Callers other than EndSpin
    // therefore check IsSpinning first or, after a claim, have cleared the flag.
    if (_hasReward) return PayPrize();
    const bool canSpin = PlayerData().luckyWheelItemEatCount >= kSpinCost;
    SetActive(btnFree, canSpin);
    handObj->SetActive(canSpin && PlayerData().stepUnlockLuckyWheel < 3);
    outOfSpinObj->SetActive(!canSpin);
}

void PopupLuckyWheel::LoadRewards(bool /*isAfterClaim*/) {
    const auto& rows = Config().datas;
    // Item i shows row i. The draw returns a row's position, which the configuration requires to
    // equal its place, so the lit item and the paid row agree.
    for (std::size_t i = 0; i < items.size() && i < rows.size(); ++i) {
        items[i]->SetItem(rows[i], rows[i].quantity);
    }
}

void PopupLuckyWheel::CheckState() {
    if (IsSpinning) return;
    UpdateButtonState();
    counterObj->SetActive(false);
}

void PopupLuckyWheel::TriggerOnNewDay() {
    CheckState();
}

void PopupLuckyWheel::UpdateCounter() {
    counterObj->SetActive(false);
}

void PopupLuckyWheel::UpdateState() {
    if (IsSpinning) return;
    LoadRewards(false);
    UpdateButtonState();
    counterObj->SetActive(false);
    if (auto* entry = Scene::Find<LuckyWheelGroup>(Search::IncludeInactive)) entry->CheckState();
}

int PopupLuckyWheel::CurrentReward() const {
    const int total = Config().TotalTurn();
    // With 5 turns a day, 5 left gives 0, 3 left gives 2, and none left gives 4, the last index.
    // The inner max keeps the upper bound from falling below the lower one when no turns are
    // configured.
    return std::clamp(total - PlayerData().luckyWheelInDay, 0, std::max(total - 1, 0));
}

void PopupLuckyWheel::ResetSpin() {
    for (LuckyWheelItem& item : items) item.Highlight(false);
    highlightObj->SetActive(false);
    if (auto* image = highlightObj->Find<Image>()) image->color.a = 1;
}

void PopupLuckyWheel::ActivateButtons(bool isActive) {
    for (const Ref<Button>& button : {btnClose, btnFree, btnAds, btnClaim}) {
        if (button) button->interactable = isActive;
    }
}

void PopupLuckyWheel::ClaimRewards() {
    const LuckyWheelData& row = Config().datas.at(_rewardIndex);
    PlayerData().GetRewards({row.rewardType, row.quantity, row.tracking}, "luckywheel");
    RaiseEvent(EventList::SAVE_DATA);
}

void PopupLuckyWheel::HandleSpin() {
    if (IsSpinning) return;
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    IsSpinning = true;
    for (const Ref<Button>& button : {btnClose, btnFree, btnAds}) SetActive(button, false);
    handObj->SetActive(false);
    ResetSpin();
    ActivateButtons(false);
    const LuckyWheelConfig& config = Config();
    _rewardIndex = PlayerData().isCheatHelperPack ? config.GetHelperPackIndex(0) : config.GetRandomRewardIndex(0);

    // From where it stopped last, less whole turns, round five times and on to the segment.
    spin->SetLocalEuler({0, 0, std::fmod(m_Angle, 360.0f)});
    // A wheel that stopped at -1665 has just been set to -225, which looks the same, so the new
    // target, counted from -1800, is again several turns away.
    const float target = _rewardIndex * kSegmentDegrees - 1800;
    m_Angle = target;
    tween::RotateLocal(spin, {0, 0, target}, config.spinTime, RotateMode::Beyond360)
        .SetEase(Ease::OutQuad)
        .OnComplete([this] { EndSpin(); });
    FlashLights();
    if (auto* button = Scene::Find<LuckyWheelHomeButton>(Search::IncludeInactive)) button->UpdateUI();
}

// Ten pairs of dimming and brightening share the spin's time: at the default 5 seconds a fade
// lasts 0.25, and the lights are back at full strength as the wheel stops.
void PopupLuckyWheel::FlashLights() {
    constexpr int kRuns = 20;
    const float half = Config().spinTime / kRuns;
    for (Image& light : wheelLights) {
        Sequence flash(*this);
        for (int run = 0; run < kRuns / 2; ++run) {
            flash.Append(tween::Fade(light, 0.5f, half).SetEase(Ease::InOutQuad));
            flash.Append(tween::Fade(light, 1, half).SetEase(Ease::InOutQuad));
        }
    }
}

void PopupLuckyWheel::EndSpin() {
    // Must be set before UpdateButtonState, which goes on to the prize by this flag alone.
    _hasReward = true;
    ActivateButtons(true);
    items.at(_rewardIndex)->Highlight(true);
    highlightObj->SetActive(true);
    UpdateButtonState();
}

void PopupLuckyWheel::PayPrize() {
    const LuckyWheelData row = Config().datas.at(_rewardIndex);
    panelGotReward->SetActive(true);
    rewardItem->SetReward(row.rewardType, row.quantity, false, false, 1);

    // The spin is paid for here, in the same save as the prize that the reward popup grants as it shows.
    PlayerSecret& player = PlayerData();
    player.luckyWheelItemEatCount = std::max(player.luckyWheelItemEatCount - kSpinCost, 0);
    // Ends the hint: from step 3 on, neither this popup nor the map's entry shows the hand.
    if (player.stepUnlockLuckyWheel < 3) player.stepUnlockLuckyWheel = 3;
    PopupGetReward& reward = UI().popups->PopupGetReward();
    // Runs at the claim, after this method has returned, so it takes its own copy of the tracking
    // name.
    const auto onClaimed = [this, tracking = row.tracking](bool isGetX2) {
        // Cleared before Show, which leaves the buttons as they are while a spin is under way.
        IsSpinning = _hasReward = false;
        UI().popups->PopupGetReward().Hide();
        Show();
        Services().PushEvent(TrackingEvent::luckywheel_reward{isGetX2, tracking});
    };
    reward.Show({{row.rewardType, row.quantity, row.tracking}}, WhileAlive(*this, onClaimed),
                {.position = "luckywheel",
                 .showFAOnClaim = false,
                 .isHavex2 = true,
                 .isBigLayout = true,
                 .isLuckyWheel = true});
    // Both are redrawn last because they read the points and the step changed above.
    if (auto* entry = Scene::Find<LuckyWheelGroup>(Search::IncludeInactive)) entry->CheckState();
    if (auto* button = Scene::Find<LuckyWheelHomeButton>(Search::IncludeInactive)) button->UpdateUI();
}

}  // namespace Qelv
