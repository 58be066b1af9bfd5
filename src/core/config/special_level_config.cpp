/*
 * Answers which saga levels are special, which balloon level each plays and how long its clock
 * runs. Up to the last row the answers come from the table; past it they are computed from the
 * spacing and the row count. That arithmetic holds only for a table that passes Validate. The
 * examples below take one of 29 rows, which ends at saga level 147.
 */
#include "core/config/special_level_config.h"

#include <algorithm>

namespace Qelv {

void SpecialLevelInfo::Fields(FieldTable& table) {
    RECORD_FIELDS(table, levelInGame, levelBalloon, timeLimit);
    table.Limit(levelInGame, Above(0)).Limit(levelBalloon, Above(0)).Limit(timeLimit, Above(0));
}

int SpecialLevelConfig::GetOverLevel(int level) const {
    // Whole steps past the table: 148 to 151 still give 0, 152 gives 1 and 157 gives 2.
    return level <= LastLevel() ? 0 : (level - LastLevel()) / kSpacing;
}

bool SpecialLevelConfig::IsSpecialLevel(int level) const {
    if (level > LastLevel() && (level - kFirstSpecial) % kSpacing == 0) return true;
    return std::ranges::any_of(specialLevels,
                               [level](const SpecialLevelInfo& info) { return info.levelInGame == level; });
}

int SpecialLevelConfig::GetBalloonLevel(int levelInGame) const {
    // Saga level 157 is two steps past the table and plays balloon level 31.
    if (const int over = GetOverLevel(levelInGame); over != 0) return Count() + over;
    const auto found = std::ranges::find(specialLevels, levelInGame, &SpecialLevelInfo::levelInGame);
    return found != specialLevels.end() ? found->levelBalloon : 0;
}

float SpecialLevelConfig::GetTimeByLevelBalloon(int levelBalloon) const {
    // Balloon level 30 takes the clock of 21, 38 that of 29, and 39 comes round to 20.
    if (levelBalloon > Count()) levelBalloon = (levelBalloon - Count()) % kReusedTimes + kFirstReusedTime;
    const auto found = std::ranges::find(specialLevels, levelBalloon, &SpecialLevelInfo::levelBalloon);
    return found != specialLevels.end() ? found->timeLimit : 0;
}

int SpecialLevelConfig::GetPrevLevel(int currentLevel) const {
    const int over = GetOverLevel(currentLevel);
    if (over <= 0) {
        for (auto entry = specialLevels.rbegin(); entry != specialLevels.rend(); ++entry) {
            if (entry->levelInGame < currentLevel) return entry->levelInGame;
        }
        return 1;
    }
    // A special level steps back a full spacing, so 157 gives 152; one in between gives the
    // special level just below, so 155 gives 152 too.
    return LastLevel() + kSpacing * over - kSpacing + (IsSpecialLevel(currentLevel) ? 0 : kSpacing);
}

int SpecialLevelConfig::GetNextLevel(int currentLevel) const {
    if (specialLevels.empty() || currentLevel <= specialLevels.front().levelInGame) {
        return specialLevels.empty() ? 0 : specialLevels.front().levelInGame;
    }
    if (currentLevel > LastLevel()) {
        // A special level is its own answer here: 152 gives 152, while 153 gives 157.
        return LastLevel() + kSpacing * GetOverLevel(currentLevel) + (IsSpecialLevel(currentLevel) ? 0 : kSpacing);
    }
    for (int i = Count() - 1; i >= 0; --i) {
        // The index i + 1 stays inside the table, since currentLevel is no higher than the last
        // row's level and that row can't match. Level 13 finds 12 and returns 17.
        if (specialLevels[i].levelInGame < currentLevel) return specialLevels.at(i + 1).levelInGame;
    }
    return specialLevels.front().levelInGame;
}

int SpecialLevelConfig::GetMaxBalloonLevel(int bestLevel) const {
    // The search has to stop where the map starts: below the first special level there is nothing to offer.
    for (int level = bestLevel; level >= 1; --level) {
        if (IsSpecialLevel(level)) return GetBalloonLevel(level);
    }
    return 0;
}

void SpecialLevelConfig::LoadData() {
    // Only the saga levels are rewritten, by position: the third row gets 17.
    for (int i = 0; i < Count(); ++i) specialLevels[i].levelInGame = kFirstSpecial + kSpacing * i;
}

void SpecialLevelConfig::Validate() const {
    // The rules past the table continue its spacing and reuse the clocks of balloon levels 20 to 29.
    Require(Count() >= kFirstReusedTime + kReusedTimes - 1, "specialLevels",
            "needs the balloon levels 1 to 29, whose last ten clocks the levels past the table reuse");
    for (int i = 0; i < Count(); ++i) {
        const SpecialLevelInfo& info = specialLevels[i];
        Require(info.levelInGame == kFirstSpecial + kSpacing * i, "specialLevels",
                "saga levels must run 7, 12, 17, ... in steps of 5");
        Require(info.levelBalloon == i + 1, "specialLevels", "balloon levels must run 1, 2, 3, ... in order");
    }
}

}  // namespace Qelv
