#pragma once

#include <string>

#include "core/engine.h"

namespace Qelv {

/// Where the player stands in the endless treasure: the next step to take, and whether the chain runs.
class EndlessTreaseDataSave {
public:
    /// In ticks. Nothing of the chain writes it; the countdown falls back to the chain's end while it is 0.
    std::int64_t endlessTreasureEndTime = 0;
    /// The next step to take; 0 is the first row.
    int currentEndlessTreasureIndex = 0;
    bool isOpen = false;
    /// While the chain runs, its start; after it, its end.
    DateTime timeStart;
    /// Won goods-sort levels still to go before the chain may open again; -1 for a new record.
    int levelDelayOpen = -1;
    /// The product id of the last pack bought.
    std::string inappLastTime;

    /// Starts the chain now, from its first step, and saves.
    void OpenAndStartEvent();
    /// Ends the chain now, to open again after three wins, and saves.
    void EndEvent();

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, endlessTreasureEndTime, currentEndlessTreasureIndex, isOpen, timeStart, levelDelayOpen,
                      inappLastTime);
    }
};

}  // namespace Qelv
