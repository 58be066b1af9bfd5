#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/base_config.h"

namespace Qelv {

/// The look of one day's blind level.
struct BlindLevelData {
    /// Positions among the goods pictures, one for each kind.
    std::vector<int> ids;
    std::string layoutData;

    void Fields(engine::FieldTable& table);
};

/// The days of one month.
struct DailyChallengeBlindData {
    std::vector<BlindLevelData> levels;

    void Fields(engine::FieldTable& table);
};

/// The calendar of blind levels: which goods and which layout each day of the year has. The counts come from the
/// generator's daily set, and the deal from the date.
class BlindModeConfig : public BaseConfig {
public:
    static BlindModeConfig Load();

    /// Month and day count from 1. Empty for a date that the calendar doesn't have.
    std::optional<std::vector<int>> GetIdsByMonth(int month, int day) const;
    std::optional<std::string> GetLayoutDataByMonth(int month, int day) const;

    std::vector<int> GetIdsFirstLevel() const { return firstLevel.ids; }
    const std::string& GetLayoutDataFirstLevel() const { return firstLevel.layoutData; }

    void Fields(engine::FieldTable& table);

    /// The level from which the home screen offers the blind levels.
    int unlockLevel = 10;
    BlindLevelData firstLevel;
    std::vector<DailyChallengeBlindData> months;

private:
    const BlindLevelData* FindDay(int month, int day) const;
};

}  // namespace Qelv
