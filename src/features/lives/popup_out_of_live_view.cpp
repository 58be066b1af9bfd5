/*
 * Builds the popup's tree and hands the parts that change at run time to its fields. The counts,
 * the price and the time written here are placeholders until Show and Update fill them.
 */
#include "features/lives/popup_out_of_live.h"
#include "shop/storefront/panel_offer.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupOutOfLive& popup) {
    auto dialog = kit::Dialog(popup, "More lives");
    const auto heart = dialog.Showcase("heart_big", 280);
    popup.textLive = heart.icon.Label("0", theme::Title.Sized(130).On(theme::Red)).At(anchor::Centre, {0, 10});

    const auto timer = dialog.Inset().Row(theme::SmallGap);
    timer.Label("Next life in", theme::Value);
    timer.Picture("clock", 76);
    popup.textRefillTime = timer.Label("00:00", theme::Heading);

    const auto buttons = dialog.Column(theme::SmallGap);
    const auto refill = buttons.Button("btnAddItemGold", theme::Green, "heart", "+5").Size(640, 0);
    popup.btnAddItemGold = refill;
    popup.textLiveAdd = refill.label;
    refill.content.Space(theme::Gap);
    popup.textItemPrice = refill.content.IconLabel("coin", "0", theme::Action.On(theme::Green)).label;
    popup.btnAddItemAds = buttons.AdButton("btnAddItemAds", "+1 life").Size(640, 0);
    popup.panelOffer = AddOfferStrip(dialog.mainPanel);

    // The gold counter has a group of its own because the two are switched separately: the group
    // by the home screen's state, the button by whether a level lies beneath.
    const auto corner = dialog.screen.Group("panelGold");
    const auto gold = corner.Counter("btnGold", "coin", "0", true).Dock(anchor::TopLeft, {24, -80});
    popup.panelGold = corner;
    popup.btnGold = gold;
    popup.textGold = gold.label;
}

}  // namespace Qelv
