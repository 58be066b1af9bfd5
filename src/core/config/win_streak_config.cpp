/*
 * Picks the row of a win streak table that covers a given streak, with both bounds included, and
 * the next row to reach.
 */
#include "core/config/win_streak_config.h"

#include <algorithm>

namespace Qelv {

const WinStreakData& WinStreakConfig::RangeOf(int streak) const {
    const auto holds = [streak](const WinStreakData& range) { return range.min <= streak && streak <= range.max; };
    const auto found = std::ranges::find_if(datas, holds);
    // A streak that no row covers, such as one beyond the last max, takes the last row.
    return found != datas.end() ? *found : datas.at(datas.size() - 1);
}

Sprite WinStreakConfig::GetSpriteByIndex(int index, bool isHomeIcon) const {
    const WinStreakData& range = RangeOf(index);
    return isHomeIcon ? range.sprHome : range.spr;
}

const WinStreakData* WinStreakConfig::NextRange(int streak) const {
    // The first match is the nearest range only while the rows are sorted by rising min.
    const auto found = std::ranges::find_if(datas, [streak](const WinStreakData& range) { return range.min > streak; });
    return found != datas.end() ? &*found : nullptr;
}

}  // namespace Qelv
