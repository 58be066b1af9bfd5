#pragma once

#include "platform/standins/backend_records.h"

namespace Qelv {

/// Each board's entries by the board's name.
using Leaderboards = std::map<std::string, std::vector<platform::LeaderboardEntry>>;

/// What the game backend last said, kept in the player record so that the boards can be shown at once.
struct PlayfabSaveData {
    engine::DateTime lastUpdateTime;
    std::shared_ptr<platform::PlayerProfile> PlayerPlayfabData;
    /// Shared with the backend client, so that pages which arrive late are saved too.
    std::shared_ptr<Leaderboards> LeaderboardData;

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, lastUpdateTime, PlayerPlayfabData, LeaderboardData); }
};

}  // namespace Qelv
