#pragma once

#include <vector>

#include "core/config/base_config.h"
#include "core/engine.h"

namespace Qelv {

struct IslandTimer {
    /// Only for the reader of the table: a row is found by its position.
    int level = 0;
    /// Seconds.
    int timeAdd = 0;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, level, timeAdd);
        table.Limit(level, AtLeast(0)).Limit(timeAdd, AtLeast(0));
    }
};

/// The tuning of a treasure-island run.
class TreasureIslandConfig : public BaseConfig {
public:
    // TODO(island): levelUnlock, the prizes and dataV2Config
    /// What a level's clock gains during a run, by the number of wins so far.
    std::vector<IslandTimer> islandTimers;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, islandTimers); }
};

}  // namespace Qelv
