#pragma once

#include "core/config/base_config.h"

namespace Qelv {

/// A range of win streaks, both ends included, and its badges.
struct WinStreakData {
    int min = 0;
    int max = 0;
    Sprite spr;
    Sprite sprHome;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, min, max, spr, sprHome);
        table.Limit(min, AtLeast(0)).Limit(max, AtLeast(0));
    }
};

/// Which badge a win streak wears.
class WinStreakConfig : public BaseConfig {
public:
    std::vector<WinStreakData> datas;

    /// A streak outside every range gets the last one.
    const WinStreakData& RangeOf(int streak) const;
    Sprite GetSpriteByIndex(int index, bool isHomeIcon) const;
    /// The range of the next badge to earn; null once the best is worn.
    const WinStreakData* NextRange(int streak) const;
    void Fields(FieldTable& table) { RECORD_FIELDS(table, datas); }
    void Validate() const { Require(!datas.empty(), "datas", "needs at least one range"); }
};

}  // namespace Qelv
