/*
 * Reads the calendar of blind levels from its JSON file and looks dates up in it. The lookups by
 * month share FindDay, which turns month and day into list positions and gives null for a date
 * outside the calendar; they pass that on as an empty optional.
 */
#include "modes/goods_sort/levels/blind_mode_config.h"

#include "core/engine.h"

namespace Qelv {

void BlindLevelData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, ids, layoutData);
    table.Limit(ids, AtLeast(0));
}

void DailyChallengeBlindData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, levels);
}

void BlindModeConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, unlockLevel, firstLevel, months);
    table.Limit(unlockLevel, AtLeast(1));
}

BlindModeConfig BlindModeConfig::Load() {
    return LoadConfig<BlindModeConfig>("levels/goods_sort/blind_calendar.json");
}

const BlindLevelData* BlindModeConfig::FindDay(int month, int day) const {
    if (month < 1 || month > 12 || month > std::ssize(months)) return nullptr;
    const auto& days = months[month - 1].levels;
    // Each month has its own length: day 31 of a list of 30 gives null. The pointer leads into
    // months itself.
    return day >= 1 && day <= std::ssize(days) ? &days[day - 1] : nullptr;
}

std::optional<std::vector<int>> BlindModeConfig::GetIdsByMonth(int month, int day) const {
    const BlindLevelData* level = FindDay(month, day);
    return level ? std::optional(level->ids) : std::nullopt;
}

std::optional<std::string> BlindModeConfig::GetLayoutDataByMonth(int month, int day) const {
    const BlindLevelData* level = FindDay(month, day);
    return level ? std::optional(level->layoutData) : std::nullopt;
}

}  // namespace Qelv
