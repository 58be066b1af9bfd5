/*
 * Builds the continue dialog and hands the popup the parts it drives: the bar's fill and label
 * show the count, and the buttons get their clicks in Awake.
 */
#include "modes/tile_match/screens/popup_continue_return_tiles.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupContinueReturnTiles& popup) {
    const auto dialog = kit::Dialog(popup, "Out of space");
    const auto ring = dialog.Group("countdown", Vec2(300));
    ring.Picture("helper_return", 240);
    const auto bar = dialog.ProgressBar({560, 60});
    popup.imgProgress = bar.fill;
    popup.txtCount = bar.label;
    // Show sets this text anew each time, depending on whether tiles are hidden.
    popup.txtContent = dialog.Label("Return tiles and continue?").Get<Text>();
    popup.m_txtLeaderboard =
        dialog.Label("Keep your place on the leaderboard!", theme::Note).Named("m_txtLeaderboard").Get<Text>();
    const auto row = dialog.Row();
    popup.btnclose = row.Button("btnclose", theme::Red, "Give up");
    popup.btnContinue = row.AdButton("btnContinue", "Continue");
}

}  // namespace Qelv
