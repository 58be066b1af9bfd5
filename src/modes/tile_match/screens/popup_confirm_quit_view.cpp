/*
 * Lays out the quit dialog and fills in the yes button, which must be set before the popup's Awake
 * adds its listener.
 */
#include "modes/tile_match/screens/popup_confirm_quit.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupConfirmQuit& popup) {
    const auto dialog = kit::Dialog(popup, "Leave level?");
    dialog.Showcase("helper_return", 260);
    popup.content = dialog.Label("You will lose your progress on this level.").Named("content").Get<Text>();
    popup.btnYes = dialog.Button("btnYes", theme::Red, "Leave");
}

}  // namespace Qelv
