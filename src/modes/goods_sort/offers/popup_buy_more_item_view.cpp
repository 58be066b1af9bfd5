/*
 * Lays out the helper popup with blank texts and picture, which Show fills for the kind on sale.
 */
#include "modes/goods_sort/offers/offer_widgets.h"
#include "modes/goods_sort/offers/popup_buy_more_item.h"
#include "shop/storefront/panel_offer.h"

namespace Qelv {

void BuildView(PopupBuyMoreItem& popup) {
    const auto dialog = kit::Dialog(popup, "Helper");
    // The dialog's title doubles as the item's name, so "Helper" stands only until the first Show.
    popup.textItemName = dialog.title;
    // The "+1" is fixed text and has to match the single item that PopupBuyMoreItem adds.
    popup.imageItem = dialog.Showcase("", 340, "+1").icon;
    popup.textItemDescription = dialog.Label("");

    const auto pay = StuffMode::AddPayWidgets(dialog, {"btnGoldPanel", "btnAddItemGold", "btnAddItemAds"});
    popup.btnGoldPanel = pay.wallet;
    popup.textGold = pay.walletText;
    popup.btnAddItemGold = pay.goldButton;
    popup.textItemPrice = pay.price;
    popup.btnAddItemAds = pay.adButton;
    popup.panelOffer = pay.offers;
}

}  // namespace Qelv
