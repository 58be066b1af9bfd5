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
    return Level("iap_interact")
        .Add("purchase_id", purchase_id)
        .Add("position", position)
        .Add("is_success", is_success)
        .Add("gold", gold)
        .Add("hint", hint)
        .Add("clean", clean)
        .Add("freeze", freeze)
        .Add("rocket", rocket)
        .Add("x2gold", x2gold)
        .Add("addtime", addtime)
        .Add("superwand", superwand)
        .Add("purchase_times", Player().purchaseTimes)
        .Add(Segments());
}

AnalyticEvent PurchaseSuccess::Build() const {
    return Level("purchase_success")
        .Add("purchase_id", purchase_id)
        .Add("gold", gold)
        .Add("hint", hint)
        .Add("clean", clean)
        .Add("freeze", freeze)
        .Add("rocket", rocket)
        .Add("x2gold", x2gold)
        .Add("addTime", addTime)
        .Add("superwand", superwand)
        .Add("purchase_times", Player().purchaseTimes)
        .Add("in_event", Player().islandIsJoinedEvent);
}

AnalyticEvent piggy_bank_open::Build() const {
    return Level("piggy_bank_open").Add("current_piggy_gold", Player().piggyBankCoin);
}

AnalyticEvent piggy_bank_purchase::Build() const {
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
