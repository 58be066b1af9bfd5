#pragma once

#include <string>
#include <vector>

#include "engine/records/record.h"

namespace platform {

struct PlayerLocation {
    std::string CountryCode;

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, CountryCode); }
};

/// A player as the game backend knows them.
struct PlayerProfile {
    std::string PlayerId;
    std::string DisplayName;
    /// The game keeps the number of the player's avatar here, not an address.
    std::string AvatarUrl;
    std::vector<PlayerLocation> Locations;

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, PlayerId, DisplayName, AvatarUrl, Locations); }
};

struct LeaderboardEntry {
    std::string PlayerId;
    std::string DisplayName;
    int StatValue = 0;
    /// Counted from 0.
    int Position = 0;
    PlayerProfile Profile;

    void Fields(engine::FieldTable& table) {
        RECORD_FIELDS(table, PlayerId, DisplayName, StatValue, Position, Profile);
    }
};

}  // namespace platform
