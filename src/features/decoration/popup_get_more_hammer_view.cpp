/*
 * Lays out the dialog and hands its parts to the popup, whose Show replaces the placeholder texts.
 */
#include "features/decoration/popup_get_more_hammer.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupGetMoreHammer& popup) {
    auto dialog = kit::Dialog(popup, "Need hammers?");
    popup.textHammer = dialog.Showcase("hammer_big", 320, "0").label;
    dialog.Label("Every level you win gives you a hammer to build with.");

    // Hidden until Show finds a balloon level above 0.
    const auto balloon = dialog.AdButton("btnPlayBalloon", "Level 1").Hidden();
    popup.btnPlayBalloon = balloon;
    popup.textBalloonLevel = balloon.label;

    const auto play = dialog.Button("btnPlay", theme::Green, "Level 1").Size(theme::LargeButton);
    popup.btnPlay = play;
    popup.textLevel = play.label;
    // Made from the play button, so that it points there.
    popup.objTut = play.Hand().At(anchor::Right, {-90, 0}).Hidden();
}

}  // namespace Qelv
