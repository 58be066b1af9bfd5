/*
 * Builds the helper and booster reports whose keys or values differ from the sender's fields.
 */
#include "tracking/economy_events.h"

#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {

// The fraction goes out as a whole percentage, 0.756 as 75. The gold is the sender's figure, not
// the player's gold at the push.
AnalyticEvent GoldHelper::Build() const {
    return Level("gold_helper")
        .Add("helper", helper)
        .Add("complete_percentage", Percent(complete_percentage))
        .Add("current_gold", current_gold);
}

AnalyticEvent RABooster::Build() const {
    return Level("ra_booster")
        .Add("booster", booster)
        .Add("x2gold", x2Gold)
        .Add("addtime", addTime)
        .Add("superwand", superWand);
}

// Sends both the flags and the three numbers, whatever the flags say.
AnalyticEvent UseBooster::Build() const {
    return Level("use_booster")
        .Add("is_x2gold", isX2Gold)
        .Add("is_addtime", isAddTime)
        .Add("is_superwand", isSuperWand)
        .Add("x2gold", x2Gold)
        .Add("addtime", addTime)
        .Add("superwand", superWand);
}

}  // namespace Qelv::TrackingEvent
