#pragma once

#include <string>

#include "modes/goods_sort/levels/blind_mode_config.h"
#include "trial.h"

namespace levels {

// Each prints what it found, and tells whether the content is fit to ship.

/// Every authored level can be won in its time.
bool CheckAuthored(const std::vector<StuffLevelData>& authored);
/// Of 100 deals of each row none is broken, and at least 95 (80 on a hard row) are won in the row's time.
bool CheckSet(const std::string& name, const StuffLevelMakerConfig& set);
/// Each day of the year has its pictures, and its deal can be won.
bool CheckCalendar(const StuffLevelMakerConfig& dailySet, const Qelv::BlindModeConfig& calendar);

}  // namespace levels
