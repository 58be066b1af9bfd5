#pragma once

#include <utility>
#include <vector>

#include "core/player/reward.h"

namespace Qelv {

/// The sheets of packs, albums and the endless treasure give a row's rewards as one column a kind: gold, hint, clean,
/// freeze, rocket, NoAds, x2gold, addTime, superwand and lives. This is a reward for each column above 0, in that
/// order.
template <class Row>
std::vector<Reward> RewardsOfColumns(const Row& row) {
    const std::pair<int, RewardType> columns[] = {
        {row.gold, RewardType::Gold},
        {row.hint, RewardType::HintStuff},
        {row.clean, RewardType::CleanStuff},
        {row.freeze, RewardType::FreezeStuff},
        {row.rocket, RewardType::RocketStuff},
        {row.NoAds, RewardType::NoAds},
        {row.x2gold, RewardType::Boosterx2Gold},
        {row.addTime, RewardType::BoosterAddTime},
        {row.superwand, RewardType::BoosterSuperwand},
        {row.lives, RewardType::Live},
    };
    std::vector<Reward> rewards;
    for (const auto& [quantity, type] : columns) {
        if (quantity > 0) rewards.push_back({type, quantity, {}});
    }
    return rewards;
}

}  // namespace Qelv
