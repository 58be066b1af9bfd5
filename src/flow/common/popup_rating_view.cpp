#include "flow/common/popup_rating.h"
#include "ui/effects/mascot.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupRating& popup) {
    constexpr int kStars = 5;
    const auto dialog = kit::Dialog(popup, "Having fun?", {.close = false});
    AddMascot(dialog, Mood::Cheering, 460);

    // A small, still row of stars: five big ones that pulsed one by one looked like a rating to tap.
    const auto stars = dialog.Row(0);
    for (int i = 0; i < kStars; ++i) stars.Picture("star", 76);
    dialog.Label("A rating helps our little shop more than you know.");

    const auto buttons = dialog.Row();
    popup.btnNoThanks = buttons.Button("btnNoThanks", theme::Blue, "No thanks");
    popup.btnRate = buttons.Button("btnRate", theme::Green, "Rate");
}

}  // namespace Qelv
