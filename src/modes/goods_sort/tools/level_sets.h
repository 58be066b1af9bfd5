#pragma once

#include "modes/goods_sort/levels/blind_mode_config.h"
#include "trial.h"

namespace levels {

inline constexpr int kSecondsLostAfterLoop = 30;

/// The seconds that a row's clock is set for: the rows that come round again lose time then, so an ordinary one is
/// given that time back, and is still won as often the second time. A hard one is set for its first time, which every
/// player meets, and is harder when it comes round.
int SecondsToPlay(const StuffLevelMakerConfig& set, const StuffLevelMakerData& row);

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
