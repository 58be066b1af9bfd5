/*
 * Lays out the balloon start and continue popups and hands the widgets over to the popups' own
 * fields. The popups bind the buttons and write the changing texts later, so those fields have to
 * be set here first.
 */
#include "modes/balloon/screens/popup_continue_balloon.h"
#include "modes/balloon/screens/popup_play_balloon.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupPlayBalloon& popup) {
    const auto dialog = kit::Dialog(popup, "Special Level", {.frame = theme::Purple, .ribbon = theme::Purple});
    const auto bunch = dialog.Row(-30);
    for (const std::string_view look : {"balloon_dot_pink", "balloon_red", "balloon_emoji_yellow"}) {
        bunch.Picture(look, 200);
    }
    popup.textLevel = dialog.Label("Level 1", theme::Heading);
    dialog.Label("Pop three alike before the clock runs out!");
    const auto buttons = dialog.Row();
    popup.btnLater = buttons.Button("btnLater", theme::Blue, "Later");
    const auto play = buttons.AdButton("btnPlay", "Play", theme::Green);
    popup.btnPlay = play;
    popup.adIcon = play.icon;
}

void BuildView(PopupContinueBalloon& popup) {
    const auto dialog = kit::Dialog(popup, "Keep going?");
    // Both panels are built here; Show turns on the one that fits the lose reason.
    const auto slots = dialog.Column(theme::SmallGap).Named("panelSlots");
    slots.Showcase("balloon_red", 220);
    slots.Label("The tray is full! Watch a video for one more slot.");
    popup.panelSlots = slots;
    const auto time = dialog.Column(theme::SmallGap).Named("panelTime");
    time.Showcase("clock", 220);
    // The 60 is fixed text. The bonus itself is continueBonusTime in ScreenInGameBalloon, so the
    // two have to change together.
    time.Label("Time is up! Watch a video for 60 more seconds.");
    popup.panelTime = time;
    const auto bar = dialog.ProgressBar({600, 60}, theme::Yellow);
    popup.imgProgress = bar.fill;
    popup.txtCount = bar.label;
    popup.btnContinue = dialog.AdButton("btnContinue", "Continue", theme::Green);
}

}  // namespace Qelv
