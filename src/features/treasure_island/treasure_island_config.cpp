#include "features/treasure_island/treasure_island_config.h"

#include "core/core.h"

namespace Qelv {

int IslandDataV2Config::GetPlayerLastRound() const {
    return Random::Range(totalPlayerLastRoundMin, totalPlayerLastRoundMax + 1);
}

const IslandDataV2Config& TreasureIslandConfig::DataV2For(int winTime) const {
    const auto row = std::ranges::find(dataV2Config, winTime, &IslandDataV2Config::winTime);
    return row != dataV2Config.end() ? *row : dataV2Config.back();
}

int TreasureIslandConfig::TotalRewardAmount(int winTime) const {
    Log::Error(fmt::format("Win time {}", winTime));
    if (Shared::Game().isHaveTreasureIslandV2) return DataV2For(winTime).totalRewardAmount;
    return Shared::Game().isHaveEconomicBalance ? totalRewardAmountEconomy : totalRewardAmount;
}

}  // namespace Qelv
