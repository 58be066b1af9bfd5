/*
 * Builds the piggy bank dialog: the stage with the piggy, the coin count, the bar with its steps,
 * the guide and the button. Along the way it fills the references that ShowCoins and OnNextClick
 * use. The texts and sprites set here are starting values that ShowCoins and ShowPrice replace.
 */
#include "core/core.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/piggy_bank/popup_piggy_bank.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"

namespace Qelv {
namespace {

void AddPiggy(PopupPiggyBank& popup, const kit::Box& dialog) {
    const auto stage = dialog.Group("stage", {760, 520});
    stage.Glow(720);
    // Hidden until ShowCoins finds every step reached.
    const auto glow = stage.Group("m_objGlowFullPiggy").Hidden();
    glow.Rays(800);
    glow.Sparkles({720, 480});
    popup.m_objGlowFullPiggy = glow;
    stage.Picture("coin_heap").At(anchor::Bottom, {-190, 80});
    stage.Picture("coin_heap").At(anchor::Bottom, {190, 80});
    stage.Picture("piggy_big").At(anchor::Centre, {0, 10}).Add<kit::Bob>(Vec2{0, 14}, 2.2f);
}

void AddSteps(PopupPiggyBank& popup, const kit::Box& dialog) {
    // The tuning has to be loaded by now, since the marks are placed from it once, while the view
    // is built.
    const PiggyBankConfig& config = *Shared::Config().piggyBankConfig;
    const auto bar = dialog.Group("steps", {760, 170}).ProgressBar({680, 64}).Dock(anchor::Top, {-14, -20});
    popup.m_imgProcess = bar.fill;
    popup.m_sprStepUndone = Sprite("piggy_step_undone");
    popup.m_sprStepDone = Sprite("piggy_step_done");
    for (std::size_t step = 0; step < popup.m_imgSteps.size(); ++step) {
        // The fill ratio of a step is also its horizontal place on the bar: 5000 of 10000 sits at
        // 0.5. The second step is the capacity, so its mark is at the right end.
        const auto mark = bar.Picture("piggy_step_undone").At({config.FillRatio(config.goldPiggySteps.at(step)), 0.5f});
        popup.m_imgSteps[step] = mark;
        popup.m_txt_steps[step] = mark.Label("", theme::Value).Size(160, 0).At(anchor::Bottom, {0, -34});
    }
}

}  // namespace

void BuildView(PopupPiggyBank& popup) {
    auto dialog = kit::Dialog(popup, "Piggy Bank", {.frame = theme::Purple});
    AddPiggy(popup, dialog);
    popup.m_txt_piggyCoinCurrent = dialog.IconLabel("coin", "0", theme::Display.Sized(96)).label;
    AddSteps(popup, dialog);
    popup.m_txt_guide = dialog.Label("", theme::Body.Sized(48));

    const auto next = dialog.Button("m_btnNext", theme::Green, "Level 1").Size(theme::LargeButton);
    popup.m_btnNext = next;
    // One label serves twice, as the node that is switched on and off and as the text that is
    // written.
    popup.m_objLevel = next.label;
    popup.m_txt_level = next.label;
    // A second label in the same button. ShowCoins shows either this or the level label, never
    // both.
    const auto price = next.content.Label("", theme::Action.On(theme::Green)).Hidden();
    popup.m_objPrice = price;
    popup.m_txt_price = price;
}

}  // namespace Qelv
