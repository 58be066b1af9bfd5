/*
 * Builds the widgets of the two mid-game popups and stores them in the popups' fields, through
 * which their own methods later fill in texts and switch parts on and off. The amounts written
 * here are only first values: both popups overwrite them when they are shown.
 */
#include "shop/midgame/popup_mid_game.h"
#include "shop/midgame/popup_midgame_segment.h"
#include "ui/effects/effect_coin_claim.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupMidgameSegment& popup) {
    // There is no close button; the popup leaves at the end of the coin effect that GrantGold
    // starts.
    auto dialog = kit::Dialog(popup, "Ad Break", {.close = false, .ribbon = theme::Yellow});
    popup.m_txtGold = dialog.Showcase("treasure_chest", 360, "x25").label;
    dialog.Label("Take a breather!\nThis gold is yours after a short ad.");

    // The popup needs a gold counter of its own, since it hides the header while it is open.
    const auto counter = dialog.screen.Counter("gold", "coin", "0").Dock(anchor::TopLeft, {24, -80});
    popup.txtGoldHeader = counter.label;
    popup.m_TransCoinIconHeader = counter.icon;
    popup.m_EffectCoinClaim = dialog.screen.Group("m_EffectCoinClaim").Add<EffectCoinClaim>();
    popup.m_EffectCoinClaim->sprEffect = Sprite("coin");
}

void BuildView(PopupMidGame& popup) {
    // The list must not be empty: its first entry is the title until Show draws one.
    popup.lstContentTitle = {"Halfway there!", "Nicely done!", "Keep it up!", "On a roll!", "Sharp eyes!"};
    auto dialog = kit::Dialog(popup, popup.lstContentTitle.front(), {.close = false});
    popup.txtTitle = dialog.title;

    const auto gift = dialog.Column().Named("panelNormalContent");
    popup.panelNormalContent = gift;
    popup.txtGold = gift.Showcase("coin_big", 300, "x12").label;
    gift.Label("Here is a little gold for the road.");
    const auto claim = dialog.Column().Named("panelNormal");
    popup.panelNormal = claim;
    popup.btnLetPlay = claim.Button("btnLetPlay", theme::Green, "Let's play");

    // Content and buttons are separate nodes, so Show has to switch both of each form together.
    const auto hint = dialog.Column().Named("panelBlindModeContent").Hidden();
    popup.panelBlindModeContent = hint;
    hint.Showcase("helper_bulb_big", 300);
    hint.Label("Would you like a look under the covered tiles?");
    const auto choice = dialog.Row().Named("panelBlindMode").Hidden();
    popup.panelBlindMode = choice;
    popup.btnBlindModeNoThanks = choice.Button("btnBlindModeNoThanks", theme::Blue, "No thanks");
    popup.btnBlindModeReveal = choice.AdButton("btnBlindModeReveal", "Reveal");
}

}  // namespace Qelv
