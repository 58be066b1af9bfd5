/*
 * Builds the race result dialog and stores its nodes in the popup's fields, so that the popup can
 * switch them later. Two groups share the dialog: a medal with rays, built visible, and the
 * player's car with a rank number, built hidden.
 */
#include "features/race/popup_race_finished.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupRaceFinished& popup) {
    auto dialog = kit::Dialog(popup, "Race Over", {.close = false, .frame = theme::Green, .ribbon = theme::Yellow});
    const auto top = dialog.Group("objRankTop", {600, 360});
    popup.objRankTop = top;
    top.Rays(560);
    popup.imgRank = top.Picture("race_medal_1", 300);
    // Index 0 holds the first medal, so a place from 1 to 3 needs one taken off before it picks a
    // sprite here.
    popup.sprRanks = {Sprite("race_medal_1"), Sprite("race_medal_2"), Sprite("race_medal_3")};
    const auto normal = dialog.Group("objRankNormal", {600, 300}).Hidden();
    popup.objRankNormal = normal;
    normal.Picture("race_car_player", 260).At(anchor::Centre, {-60, 0});
    popup.rankTxt = normal.Label("#5", theme::Display.Sized(120)).Size(260, 0).At(anchor::Centre, {170, -40});
    popup.objTxtReward = dialog.Label("Well raced! Here is your prize.");
    popup.objTxtTryNextTime = dialog.Label("Not this time. Try again in the next race!").Hidden();
    const auto ok = dialog.Button("btnOK", theme::Green, "Claim");
    popup.btnOK = ok;
    popup.txtClaim = ok.label;
}

}  // namespace Qelv
