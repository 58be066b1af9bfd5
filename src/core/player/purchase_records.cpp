/*
 * Lists the members that the shop's saved types put into their field tables, with limits on a
 * product's numbers.
 */
#include "core/player/purchase_records.h"

namespace Qelv {

void InappProduct::Fields(FieldTable& table) {
    RECORD_FIELDS(table, inappID, type, productType, title, bonusText, homeText, price, isPopup, isInShop, isInGame,
                  priority, buyLimit, ifBuyOffer, ifNotBuyOffer, rewards);
    // The bounds let 0 through because it has a meaning: a free product, and no cap on purchases.
    table.Limit(productType, Between(0, 2)).Limit(price, AtLeast(0)).Limit(buyLimit, AtLeast(0));
    table.AddComputed("adjustID", [this] { return adjustID(); });
}

void IAPHistory::Fields(FieldTable& table) {
    RECORD_FIELDS(table, inappProduct, level, time);
}

void IAPOfferHistory::Fields(FieldTable& table) {
    RECORD_FIELDS(table, inappProduct, level, levelPlayCount);
}

}  // namespace Qelv
