#pragma once

#include <map>
#include <string>

#include "core/engine.h"
#include "core/state/game_enums.h"

namespace Qelv {

/// Names one level for the per-level counters. Its JSON text is the key under which they are saved.
struct LevelKey {
    GameType gameType = GameType::TripleTile;
    int level = 0;
    /// Both -1 outside the daily challenge.
    int daily_levelId = 0;
    int daily_month = 0;

    /// Daily keys go by their date, tile-match and goods-sort keys by their level; others are never equal.
    bool Equals(const LevelKey& other) const;
    std::size_t GetHashCode() const;
    std::string ToString() const;
    void Fields(FieldTable& table);
};

/// What the player did in one level, over all tries, for the tracking events.
struct LevelTrackingData {
    enum class AddType { Continue, useHelper, getHelperByRA };
    using Counts = std::map<HelperType, int>;

    int playTime = 0;
    Counts continueNumber;
    Counts getHelperByRANumber;
    Counts useHelperNumber;

    void AddPlayTime() { ++playTime; }
    void AddData(HelperType helper, AddType addType) { ++CountsOf(addType)[helper]; }
    /// Leaves an entry of 0 behind for a helper that was never counted.
    int GetData(HelperType helper, AddType addType) { return CountsOf(addType)[helper]; }
    void Fields(FieldTable& table);
    bool operator==(const LevelTrackingData&) const = default;

private:
    Counts& CountsOf(AddType addType);
};

}  // namespace Qelv
