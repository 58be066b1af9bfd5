#include "tracking/economy_events.h"

#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {

AnalyticEvent GoldIn::Build() const {
    return LevelAndGold("gold_in").Add("action", action).Add("amount", amount).Add("is_ra", is_ra);
}

AnalyticEvent gold_in_origin::Build() const {
    return LevelAndGold("gold_in_origin").Add("action", action).Add("amount", amount);
}

AnalyticEvent gold_in_sra::Build() const {
    return LevelAndGold("gold_in_sra").Add("action", action).Add("amount", amount);
}

AnalyticEvent gold_in_iap::Build() const {
    return LevelAndGold("gold_in_iap").Add("action", action).Add("amount", amount);
}

AnalyticEvent GoldOut::Build() const {
    return LevelAndGold("gold_out").Add("action", action).Add("amount", amount);
}

AnalyticEvent item_in_origin::Build() const {
    return Level("item_in_origin")
        .Add("item", item)
        .Add("action", action)
        .Add("amount", amount)
        .Add("current_amount", current_amount);
}

AnalyticEvent item_in_ra::Build() const {
    return Level("item_in_ra")
        .Add("item", item)
        .Add("action", action)
        .Add("amount", amount)
        .Add("current_amount", current_amount);
}

AnalyticEvent item_in_iap::Build() const {
    return Level("item_in_iap")
        .Add("item", item)
        .Add("action", action)
        .Add("amount", amount)
        .Add("current_amount", current_amount);
}

AnalyticEvent item_out::Build() const {
    return Level("item_out").Add("item", item).Add("current_amount", current_amount);
}

AnalyticEvent GoldHelper::Build() const {
    return Level("gold_helper")
        .Add("helper", helper)
        .Add("complete_percentage", Percent(complete_percentage))
        .Add("current_gold", current_gold);
}

AnalyticEvent GoldBooster::Build() const {
    return Level("gold_booster")
        .Add("booster", booster)
        .Add("complete_percentage", complete_percentage)
        .Add("current_gold", current_gold);
}

AnalyticEvent RABooster::Build() const {
    return Level("ra_booster")
        .Add("booster", booster)
        .Add("x2gold", x2Gold)
        .Add("addtime", addTime)
        .Add("superwand", superWand);
}

AnalyticEvent UseBooster::Build() const {
    return Level("use_booster")
        .Add("is_x2gold", isX2Gold)
        .Add("is_addtime", isAddTime)
        .Add("is_superwand", isSuperWand)
        .Add("x2gold", x2Gold)
        .Add("addtime", addTime)
        .Add("superwand", superWand);
}

AnalyticEvent UserResources::Build() const {
    return Level("user_resources")
        .Add("gold", gold)
        .Add("hint", hint)
        .Add("clean", clean)
        .Add("freeze", freeze)
        .Add("rocket", rocket);
}

}  // namespace Qelv::TrackingEvent
