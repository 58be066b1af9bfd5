/*
 * Compares per-level tracking keys and picks the counter map for each kind of count. A key's text
 * comes from the fields registered in Fields, so changing that list changes the keys that stored
 * counts are found by.
 */
#include "core/player/level_tracking.h"

namespace Qelv {

bool LevelKey::Equals(const LevelKey& other) const {
    if (gameType != other.gameType) return false;
    if (gameType == GameType::Daily) return daily_levelId == other.daily_levelId && daily_month == other.daily_month;
    return (gameType == GameType::TripleTile || gameType == GameType::Stuff) && level == other.level;
}

std::size_t LevelKey::GetHashCode() const {
    return std::hash<std::string>()(ToString());
}

std::string LevelKey::ToString() const {
    return ToJson(*this);
}

void LevelKey::Fields(FieldTable& table) {
    RECORD_FIELDS(table, gameType, level, daily_levelId, daily_month);
}

// Every type but Continue and useHelper falls through to getHelperByRANumber, so a new AddType
// needs its own branch here.
LevelTrackingData::Counts& LevelTrackingData::CountsOf(AddType addType) {
    if (addType == AddType::Continue) return continueNumber;
    return addType == AddType::useHelper ? useHelperNumber : getHelperByRANumber;
}

void LevelTrackingData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, playTime, continueNumber, getHelperByRANumber, useHelperNumber);
}

}  // namespace Qelv
