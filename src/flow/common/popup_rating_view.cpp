#include "flow/common/popup_rating.h"
#include "flow/end_screens/mascot.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"

namespace Qelv {

void BuildView(PopupRating& popup) {
    constexpr int kStars = 5;
    const auto dialog = kit::Dialog(popup, "Having fun?", {.close = false});
    AddMascot(dialog, Mood::Cheering, 460);

    const auto stars = dialog.Row(theme::SmallGap);
    for (int i = 0; i < kStars; ++i) stars.Picture("star", 132).Add<kit::Pulse>(0.9f, 1.06f, 1.6f, -0.1f * i);
    dialog.Label("A rating helps our little shop more than you know.");

    const auto buttons = dialog.Row();
    popup.btnNoThanks = buttons.Button("btnNoThanks", theme::Blue, "No thanks");
    popup.btnRate = buttons.Button("btnRate", theme::Green, "Rate");
}

}  // namespace Qelv
