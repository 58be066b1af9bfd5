/*
 * Builds the unlock overlay and hands its parts to the popup. Show replaces the picture, name and
 * text each time, so the Undo ones here fit any helper.
 */
#include "modes/tile_match/screens/popup_unlock_helper.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupUnlockHelper& popup) {
    const auto overlay = kit::Overlay(popup, "New helper!");
    const auto showcase = overlay.Showcase("helper_undo", 420);
    popup.m_imgItem = showcase.icon.Get<Image>();
    popup.txtName = overlay.Label("Undo", theme::Title).Named("txtName").Get<Text>();
    popup.txtContent = overlay.Label("", theme::Message).Named("txtContent").Get<Text>();
    popup.buttonClaim = overlay.Button("buttonClaim", theme::Green, "Claim");
}

}  // namespace Qelv
