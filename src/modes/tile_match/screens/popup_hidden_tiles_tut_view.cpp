/*
 * Draws the lesson as a row of pictures, from a hidden tile through an arrow to an open one, with
 * the text and the button below.
 */
#include "modes/tile_match/screens/popup_hidden_tiles_tut.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupHiddenTilesTut& popup) {
    // No close button, so that the player leaves through the one that records the tutorial as
    // seen.
    const auto dialog = kit::Dialog(popup, "Hidden tiles", {.close = false});
    const auto reveal = dialog.Inset().Row(48);
    reveal.Picture("tile_blind", Vec2{200, 224});
    reveal.Picture("icon_arrow", 110).Tint(theme::Green.face);
    const auto open = reveal.Group("openTile", Vec2{200, 224});
    open.Picture("tile_base").Fill();
    open.Picture("apple_1", 150).At(anchor::Centre, {0, 12});
    dialog.Label("Some tiles hide their faces. Clear the tiles on top of them to see what they are!");
    // The button comes late, so its room is kept.
    popup.btnGotit = dialog.Group("buttonRoom", theme::WideButton).Button("btnGotit", theme::Green, "Got it");
}

}  // namespace Qelv
