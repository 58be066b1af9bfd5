#pragma once

#include "tracking/analytic_event.h"

/// The debug panel's code prompt, and the panel itself.
namespace Qelv::TrackingEvent {

struct OpenCheat {
    AnalyticEvent Build() const { return AnalyticEvent("open_cheat"); }
};
struct UnlockCheat {
    AnalyticEvent Build() const { return AnalyticEvent("unlock_cheat"); }
};

}  // namespace Qelv::TrackingEvent
