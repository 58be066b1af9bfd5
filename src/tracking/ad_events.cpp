/*
 * Builds two ad reports from the sender's position and the player's state at the push.
 */
#include "tracking/ad_events.h"

#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {

// With the level race switched off, in_level_race is left out rather than sent as false.
AnalyticEvent reward_ads_general::Build() const {
    return LevelAndGold("reward_ads_general")
        .Add("position", position)
        .Add("win_streak", Player().winStreak)
        .Add("in_event", Player().islandIsJoinedEvent)
        .Add(Segments())
        .AddIf(State().isHaveLevelRace, "in_level_race", IsInRace());
}

AnalyticEvent inter_ads_general::Build() const {
    return LevelAndGold("inter_ads_general").Add("position", position).Add(Segments());
}

}  // namespace Qelv::TrackingEvent
