/*
 * Builds the nodes of the good-sort screen under one root and stores them in the screen's fields,
 * through which its methods later drive them. The snow comes first, then the progress bar, the
 * freeze button and the flourish. The glow and the flourish start hidden and wait for SetProgress
 * and PlayFreeze to show them.
 */
#include "modes/colour_sort/screens/screen_in_game_good_sort.h"
#include "modes/helper_bar_view.h"
#include "ui/kit/kit.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

constexpr float kProgressLine = -theme::HeaderHeight - 70;
/// Clear of the banner at its tallest, on a window as short as 3:4.
constexpr float kToolsLine = 300;
constexpr Color kIce = Color::Rgb(0xbfeaff);

void AddProgress(ScreenInGameGoodSort& screen, const kit::Box& root) {
    const auto top = root.Column(theme::SmallGap).Named("progress").Dock(anchor::Top, {0, kProgressLine});
    const auto bar = top.ProgressBar({ScreenInGameGoodSort::kBarWidth, 60}, theme::Green).Named("imgProgress");
    screen.imgProgress = bar.fill.Get<Image>();
    screen.textComplete = bar.label.Get<Text>();
    screen.textComplete->text = "0/0";
    // Anchored at the left of the fill, because SetProgress counts the glow's x from there: a
    // half-full bar puts it at 280 - 13 = 267.
    const auto glow = bar.fill.Picture("sparkle", {90, 90}).Named("imgProgressGlow").At(anchor::Left).Hidden();
    screen.imgProgressGlow = glow;
}

void AddFreeze(ScreenInGameGoodSort& screen, const kit::Box& root) {
    const auto tools = root.Row(48).Named("tools").At(anchor::Bottom, {0, kToolsLine});
    ButtonState& freeze =
        AddButtonState(tools.node(), "btnAddTime", {.type = HelperType::StuffFreeze, .icon = "helper_freeze"});
    screen.btnStateAddTime = freeze;
    // The click is set on this inner button, while the stock and the block go through the
    // ButtonState around it.
    screen.btnAddTime = freeze.button;
}

void AddFreezeFlourish(ScreenInGameGoodSort& screen, const kit::Box& root) {
    const auto figure = root.Group("freezeTimeAnim", Vec2(380)).At(anchor::Centre, {0, 120}).Hidden();
    figure.Glow(820, kIce);
    figure.Rays(760, kIce);
    figure.Picture("helper_freeze_big", 380);
    screen.freezeTimeAnim = figure;
}

}  // namespace

void BuildView(ScreenInGameGoodSort& screen) {
    const auto root = kit::Screen(screen);
    screen.snowEffects = AddFreezeSnow(root);
    AddProgress(screen, root);
    AddFreeze(screen, root);
    AddFreezeFlourish(screen, root);
}

}  // namespace Qelv
