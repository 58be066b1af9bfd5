#pragma once

#include "modes/goods_sort/levels/blind_mode_config.h"
#include "trial.h"

namespace levels {

inline constexpr int kSecondsLostAfterLoop = 30;

/// The generator's tables for new players. Each row is tuned by playing a few hundred of its deals.
StuffLevelMakerConfig MakeMainSet();
/// For the level sets from before there were moving shelves.
StuffLevelMakerConfig WithoutMovingLines(StuffLevelMakerConfig set);
/// Covers some of the goods on every seventh level or so.
StuffLevelMakerConfig WithCoveredGoods(StuffLevelMakerConfig set);

/// A row for each day of the month, which is winnable as each month deals it.
StuffLevelMakerConfig MakeDailySet();
Qelv::BlindModeConfig MakeCalendar(const StuffLevelMakerConfig& dailySet);

}  // namespace levels
