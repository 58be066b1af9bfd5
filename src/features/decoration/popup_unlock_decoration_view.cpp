/*
 * Lays out the announcement from top to bottom and gives its one button to the popup.
 */
#include "features/decoration/popup_unlock_decoration.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupUnlockDecoration& popup) {
    auto overlay = kit::Overlay(popup, "Time to build!");
    overlay.Space(theme::Gap);
    // The hammer is added to the showcase, not the overlay, so it is placed from the showcase's
    // corner.
    overlay.Showcase("beach_lighthouse_3", 560).Picture("hammer_big", 240).At(anchor::BottomRight, {-130, 150});
    overlay.Label("Win hammers in levels, and turn an empty beach into a holiday spot.", theme::Message);
    overlay.Space(theme::Gap);
    popup.buttonNext = overlay.Button("buttonNext", theme::Green, "Let's go");
}

}  // namespace Qelv
