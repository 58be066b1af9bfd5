/*
 * Works out the prize of a run and, for the second variant, how many players share it, with the
 * number of completed runs choosing the table row.
 */
#include "features/treasure_island/treasure_island_config.h"

#include "core/core.h"
#include "services/sheets/google_sheet_utility.h"

namespace Qelv {

int IslandDataV2Config::GetPlayerLastRound() const {
    // The + 1 makes the upper bound reachable: a row of 14 to 18 calls Range(14, 19).
    return Random::Range(totalPlayerLastRoundMin, totalPlayerLastRoundMax + 1);
}

const IslandDataV2Config& TreasureIslandConfig::DataV2For(int winTime) const {
    const auto row = std::ranges::find(dataV2Config, winTime, &IslandDataV2Config::winTime);
    // Validate refuses an empty table, so back() has a row to return. The fallback is the last row
    // by position, not the one with the highest winTime.
    return row != dataV2Config.end() ? *row : dataV2Config.back();
}

int TreasureIslandConfig::TotalRewardAmount(int winTime) const {
    Log::Error(fmt::format("Win time {}", winTime));
    // The second variant is asked first, so the economy switch matters only without it.
    if (Shared::Game().isHaveTreasureIslandV2) return DataV2For(winTime).totalRewardAmount;
    return Shared::Game().isHaveEconomicBalance ? totalRewardAmountEconomy : totalRewardAmount;
}

void TreasureIslandConfig::GetDataV2Datas() const {
    GoogleSheetUtility::ImportAtEditTime(docDataV2Config, DataV2Sheet());
}

SheetTable TreasureIslandConfig::DataV2Sheet() {
    // The whole file is checked as the game loads it, so a sheet that leaves no row is refused.
    return SheetTable::Checked<TreasureIslandConfig, IslandDataV2Config>("TreasureIslandConfig",
                                                                         "config/treasure_island.json", "dataV2Config");
}

}  // namespace Qelv
