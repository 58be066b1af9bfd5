#pragma once

#include "tracking/analytic_event.h"

/// Ads that the player has seen. `position` names the place that asked for one.
namespace Qelv::TrackingEvent {

// clang-format off
struct reward_ads_general { std::string position; AnalyticEvent Build() const; };
struct inter_ads_general { std::string position; AnalyticEvent Build() const; };
struct sfa_adsbreak { bool is_ingame = false; int total_shown = 0; AnalyticEvent Build() const; };
// clang-format on

}  // namespace Qelv::TrackingEvent
