/*
 * Builds the tutorial: a wrapped parcel, an arrow and an apple in a row, the explanation, and the
 * button that ends it.
 */
#include "modes/goods_sort/screens/popup_blind_level_tut.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupBlindLevelTut& popup) {
    // There is no close button, because the handler of btnGotit is what resumes the board.
    const auto dialog = kit::Dialog(popup, "Hidden goods", {.close = false});
    const auto unwrapping = dialog.Inset().Row(48);
    unwrapping.Picture("shelf_parcel", 220);
    unwrapping.Picture("icon_arrow", 110).Tint(theme::Green.face);
    unwrapping.Picture("apple_1", 220);
    dialog.Label("The goods at the back are wrapped up. Clear the row in front to see what they are!");
    // The button comes late, so its room is kept.
    popup.btnGotit = dialog.Group("buttonRoom", theme::WideButton).Button("btnGotit", theme::Green, "Got it");
}

}  // namespace Qelv
