/*
 * Builds the shop events that need more than a list of their own members. Each Build starts from a
 * shared builder, Level or LevelAndGold, and chains the event's own fields on to it. Purchase
 * counts and piggy-bank gold are read from Player() while Build runs, so they show the player at
 * that moment and not when the struct was filled in.
 */
#include "tracking/shop_events.h"

#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {

AnalyticEvent NoAdsOpen::Build() const {
    return Level("no_ads_open")
        .Add("position", _position)
        .Add("is_user", _isUser)
        .Add("purchase_times", Player().purchaseTimes);
}

AnalyticEvent NoAdsPurchase::Build() const {
    return Level("no_ads_purchase")
        .Add("is_success", isSuccess)
        .Add("bundle", bundle)
        .Add("position", position)
        .Add("purchase_times", Player().purchaseTimes);
}

AnalyticEvent IapInteract::Build() const {
    // Names in the string pair with the arguments by position: the fifth name, hint, takes the
    // fifth argument. A new field must go into the same place in both lists.
    return Level("iap_interact")
        .AddAll("purchase_id, position, is_success, gold, hint, clean, freeze, rocket, x2gold, addtime, superwand",
                purchase_id, position, is_success, gold, hint, clean, freeze, rocket, x2gold, addtime, superwand)
        .Add("purchase_times", Player().purchaseTimes)
        .Add(Segments());
}

AnalyticEvent PurchaseSuccess::Build() const {
    // The same items as the interaction's, with the add-time key spelt as this event's table has it.
    return Level("purchase_success")
        .AddAll("purchase_id, gold, hint, clean, freeze, rocket, x2gold, addTime, superwand", purchase_id, gold, hint,
                clean, freeze, rocket, x2gold, addTime, superwand)
        .Add("purchase_times", Player().purchaseTimes)
        .Add("in_event", Player().islandIsJoinedEvent);
}

AnalyticEvent piggy_bank_open::Build() const {
    return Level("piggy_bank_open").Add("current_piggy_gold", Player().piggyBankCoin);
}

AnalyticEvent piggy_bank_purchase::Build() const {
    // Here purchase_times is the piggy bank's own count, piggyBankIAPTime, while the other events
    // in this file send purchaseTimes under that key.
    return Level("piggy_bank_purchase")
        .Add("current_piggy_gold", Player().piggyBankCoin)
        .Add("is_success", isSuccess)
        .Add("purchase_times", Player().piggyBankIAPTime);
}

AnalyticEvent ClickBtnClaim::Build() const {
    return LevelAndGold("click_btn_claim").Add("item", nameItem).Add("category", category);
}

AnalyticEvent ShopUseItem::Build() const {
    return LevelAndGold("shop_equip_items").Add("item", nameItem).Add("category", category);
}

}  // namespace Qelv::TrackingEvent
