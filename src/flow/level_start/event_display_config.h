#pragma once

#include <string>
#include <vector>

#include "core/config/base_config.h"
#include "core/engine.h"

namespace Qelv {

/// What the level-start popup's teaser can point to.
enum class StuffEventType { TreasureIsland = 0, MasterPass = 1, UserSegment = 2, NoAds = 3 };
ENUM_NAMES(StuffEventType, TreasureIsland, MasterPass, UserSegment, NoAds)

struct EventDisplayInfo {
    StuffEventType type = StuffEventType::TreasureIsland;
    std::string name, description, action;
    Sprite icon;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, type, name, description, action, icon); }
};

/// The teaser's entries, in the order in which they are preferred.
class EventDisplayConfig : public BaseConfig {
public:
    std::vector<EventDisplayInfo> events;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, events); }
    void Validate() const { Require(!events.empty(), "events", "needs at least one entry"); }
};

}  // namespace Qelv
