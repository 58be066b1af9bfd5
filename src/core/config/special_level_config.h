#pragma once

#include <vector>

#include "core/config/base_config.h"

namespace Qelv {

/// One special level of the saga map: the balloon level it plays and that level's clock.
struct SpecialLevelInfo {
    int levelInGame = 0;
    int levelBalloon = 0;
    float timeLimit = 0;

    void Fields(FieldTable& table);
};

/// Which saga levels are special, and what they play. Past the table every fifth level is special and plays the next
/// balloon level, and the clocks go round those of balloon levels 20 to 29.
class SpecialLevelConfig : public BaseConfig {
public:
    static constexpr int kFirstSpecial = 7;
    static constexpr int kSpacing = 5;
    /// The balloon levels whose clocks the levels past the table reuse.
    static constexpr int kFirstReusedTime = 20, kReusedTimes = 10;

    std::string levelDataDocsUrl;
    std::vector<SpecialLevelInfo> specialLevels;

    const std::vector<SpecialLevelInfo>& SpecialLevels() const { return specialLevels; }
    bool IsOverMaxLevel(int level) const { return level > LastLevel(); }
    int GetOverLevel(int level) const;
    bool IsSpecialLevel(int level) const;
    /// 0 for a saga level at or below the table's end that isn't special.
    int GetBalloonLevel(int levelInGame) const;
    float GetTimeByLevelBalloon(int levelBalloon) const;
    int GetPrevLevel(int currentLevel) const;
    int GetNextLevel(int currentLevel) const;
    /// The balloon level of the highest special level at or below `bestLevel`; 0 when there is none.
    int GetMaxBalloonLevel(int bestLevel) const;
    /// Sets the saga levels of the table to its spacing.
    void LoadData();

    void Fields(FieldTable& table) { RECORD_FIELDS(table, levelDataDocsUrl, specialLevels); }
    void Validate() const;

private:
    int LastLevel() const { return specialLevels.empty() ? 0 : specialLevels.back().levelInGame; }
    int Count() const { return static_cast<int>(specialLevels.size()); }
};

}  // namespace Qelv
