#pragma once

#include <string>

#include "modes/goods_sort/levels/blind_mode_config.h"
#include "trial.h"

namespace levels {

// Each prints what it found, and tells whether the content is fit to ship.

/// Every authored level can be won in its time, and has somewhere to drop a good.
bool CheckAuthored(const std::vector<StuffLevelData>& authored, bool isEveryLevelShown = false);
/// Of 1,000 deals of each row none is broken or starts with nowhere to drop, and 200 of them played at a person's
/// pace keep to the curve: most are won in the row's time, and a hard row is lost now and then, late.
bool CheckSet(const std::string& name, const StuffLevelMakerConfig& set, bool isEveryRowShown = false);
/// Each day of the year has its pictures, and its deal can be won; no deal of a day's row starts dead.
bool CheckCalendar(const StuffLevelMakerConfig& dailySet, const Qelv::BlindModeConfig& calendar);

}  // namespace levels
