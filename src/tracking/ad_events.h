#pragma once

#include "tracking/event_begin.h"

/// Ads that the player has seen. `position` names the place that asked for one.
namespace Qelv::TrackingEvent {

// clang-format off
struct reward_ads_general { std::string position; AnalyticEvent Build() const; };
struct inter_ads_general { std::string position; AnalyticEvent Build() const; };
struct sfa_adsbreak { bool is_ingame = false; int total_shown = 0; EVENT_FIELDS(Level, "sfa_adsbreak", is_ingame, total_shown) };
// clang-format on

}  // namespace Qelv::TrackingEvent
