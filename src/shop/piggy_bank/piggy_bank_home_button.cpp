/*
 * Draws how full the piggy bank is on a round button, at once or as an animation, and builds that
 * button. The UpdateUI with one ratio sets a settled state, bar and full marks together. The one
 * with three arguments either passes the player's coins to it or moves the bar between two ratios,
 * and settles at the end. PlayAddCoinEffect turns coin counts into those ratios.
 */
#include "shop/piggy_bank/piggy_bank_home_button.h"

#include "core/core.h"
#include "flow/home/screen_decoration.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/piggy_bank/popup_piggy_bank.h"
#include "ui/effects/effect_coin_claim.h"
#include "ui/framework/sorting.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"

namespace Qelv {

void PiggyBankHomeButton::Start() {
    auto* button = node().Find<Button>();
    // A button built with isTappable false is not given anything to tap, so there may be nothing
    // to hook up.
    if (!button) return;
    const auto open = [] { UI().popups->PopupPiggyBank().Show(); };
    // The popup opens from the callback given to HideHomeIcons, not directly from the tap.
    button->onClick.Add(*this, [open] { UI().ScreenDecoration().HideHomeIcons(open, false); });
}

void PiggyBankHomeButton::UpdateUI(bool showUpdateProcessAnim, float startProcess, float endProcess) {
    const auto& config = Config().piggyBankConfig;
    // Without the tuning there is no capacity to measure against, so the button stays as it is.
    if (!config) return;
    if (!showUpdateProcessAnim) return UpdateUI(config->FillRatio(PlayerData().piggyBankCoin));

    Log::Error(fmt::format("Uodate UI {}/{}", startProcess, endProcess));
    // Stops an earlier fill and sets the full marks for the starting ratio. The tween then moves
    // only the bar, so on the way from 0.8 to 1 the marks appear when it completes, after half a
    // second.
    UpdateUI(startProcess);
    m_Filling = tween::Value(*this, startProcess, endProcess, 0.5f, [this](float process) { SetProcess(process); });
    m_Filling.SetEase(Ease::InExpo).OnComplete([this, endProcess] { UpdateUI(endProcess); });
}

void PiggyBankHomeButton::UpdateUI(float process) {
    // A fill still running would overwrite the new ratio on its next step.
    m_Filling.Kill();
    SetProcess(process);
    SetActive(m_objFull, process >= 1);
    SetActive(m_objFullNoti, process >= 1);
}

void PiggyBankHomeButton::PlayAddCoinEffect(int startValue, int endValue) {
    m_effectCoinClaim->SpawnEffectType2({}, Vec2(node().Position()), 10, 100);
    const PiggyBankConfig& config = *Config().piggyBankConfig;
    // The counts are the bank before and after: with a capacity of 8000, going from 1600 to 3200
    // moves the bar from 0.2 to 0.4.
    UpdateUI(true, config.FillRatio(startValue), config.FillRatio(endValue));
}

PiggyBankHomeButton& AddPiggyBankButton(NodeArg parent, std::string name, bool isTappable) {
    const auto icon = kit::Box(parent).Group(name, {180, 216});
    icon.Picture("disc_blue").Dock(anchor::Top).Picture("piggy_small", 138).At(anchor::Centre, {0, 8});
    const auto bar = icon.ProgressBar({184, 52}).Dock(anchor::Bottom, {0, 4});
    bar.label.Get<Text>().text = "Piggy";
    const auto full = icon.Tag("FULL", theme::Green).Size(184, 60).Dock(anchor::Bottom).Hidden();
    const auto badge = icon.Badge().At(anchor::TopRight, {-22, -24}).Hidden();
    const auto coins = icon.Group("m_effectCoinClaim");
    // A canvas of their own puts the flying coins in the popup layer, apart from the sorting of
    // the button.
    coins.Add<Canvas>(sorting::kEffects).sortingLayer = sorting::kPopupLayer;
    coins.Add<EffectCoinClaim>().sprEffect = Sprite("coin");
    if (isTappable) icon.Tappable(std::move(name));

    // The button reads its parts as soon as it is enabled.
    auto& button = icon.Hidden().Add<PiggyBankHomeButton>();
    button.m_imgProcess = bar.fill;
    button.m_objNotFull = bar;
    button.m_objFull = full;
    // Left unset on a button that only displays, so its badge stays hidden even when the bank is
    // full.
    if (isTappable) button.m_objFullNoti = badge;
    button.m_effectCoinClaim = coins;
    icon->SetActive(true);
    return button;
}

}  // namespace Qelv
