/*
 * Lays out the unlock dialog without a close button, so that the player leaves through Later or
 * Try it; the 30 in its text must match PopupLuckyWheel::kSpinCost.
 */
#include "features/lucky_wheel/popup_unlock_lucky_wheel.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupUnlockLuckyWheel& popup) {
    auto dialog = kit::Dialog(popup, "Lucky Wheel!", {.close = false});
    dialog.Showcase("wheel_face", 420);
    dialog.Label("Clear the wheel goods in your levels. Every 30 buy a spin for a prize!");
    const auto buttons = dialog.Row();
    popup.buttonLater = buttons.Button("buttonLater", theme::Blue, "Later");
    popup.buttonTry = buttons.Button("buttonTry", theme::Green, "Try it");
}

}  // namespace Qelv
