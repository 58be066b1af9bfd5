#pragma once

#include <string>

#include "tracking/analytic_event.h"

/// How the events of the catalogue begin. Each adds what every event of its kind carries; the rest is the event's own.
namespace Qelv::TrackingEvent {

/// With "level", which is always the goods-sort level, whatever the mode.
AnalyticEvent Level(std::string name);
AnalyticEvent LevelAndGold(std::string name);
/// With the level of the mode being played.
AnalyticEvent ClickButton(std::string name);
AnalyticEvent Balloon(std::string name);
AnalyticEvent DailyChallenge(std::string name);

}  // namespace Qelv::TrackingEvent

/// The Build of an event that only reports its own fields, each under its own name, after its beginning:
/// `struct ShopOpen { std::string position; EVENT_FIELDS(Level, "shop_open", position) };`. An event that works
/// anything out writes its own Build.
#define EVENT_FIELDS(begin, name, ...)                                     \
    AnalyticEvent Build() const {                                          \
        return begin(name) __VA_OPT__(.AddAll(#__VA_ARGS__, __VA_ARGS__)); \
    }
