/*
 * Prices decoration scenes in hammers and works out what they pay. With a loopTime of 0 or less
 * the answers come from the scene's row in the table; above 0 they switch to one flat loop price
 * and to rewards kept in the player's data. GetPayout builds on GetRewards, so both take the same
 * branch, and the flags of Game decide which kinds and amounts come through.
 */
#include "core/config/decoration_config.h"

#include "core/core.h"

namespace Qelv {
namespace {

constexpr int kLoopGold = 700, kLoopGoldBalanced = 450, kLoopCards = 3, kLoopLiveMinutes = 60;

std::vector<DecorationReward> LoopRewards() {
    PlayerSecret& player = Shared::PlayerData();
    const Game& game = Shared::Game();
    // The drawn kinds stay in the player's data, so asking again gives the same ones until that
    // list is emptied. A mere query can therefore change the player's data.
    if (player.currentLoopRewards.empty()) player.RandomLoopRewards();

    std::vector<DecorationReward> rewards;
    for (const RewardType type : player.currentLoopRewards) rewards.push_back({type, 1});
    rewards.push_back({RewardType::Gold, game.isHaveEconomicBalance ? kLoopGoldBalanced : kLoopGold});
    if (game.isHaveCollection) rewards.push_back({RewardType::Card, kLoopCards});
    if (game.isHaveLive) rewards.push_back({RewardType::Live, kLoopLiveMinutes});
    return rewards;
}

}  // namespace

void DecorationReward::Fields(FieldTable& table) {
    RECORD_FIELDS(table, type, quantity);
    table.Limit(quantity, Above(0));
}

void DecorationData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, scene, requireHammer, decors, rewards);
    table.Limit(requireHammer, Above(0));
}

void DecorationData::Validate() const {
    Require(!decors.empty(), "decors", "must not be empty");
}

void DecorationLoopData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, requireHammer, rewards);
    table.Limit(requireHammer, Above(0));
}

void DecorationConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, levelUnlock, maxStep, loopData, data);
    table.Limit(levelUnlock, AtLeast(1)).Limit(maxStep, Above(0));
}

const DecorationData* DecorationConfig::FindRow(DecorationScene scene) const {
    const auto row = std::ranges::find(data, scene, &DecorationData::scene);
    return row == data.end() ? nullptr : &*row;
}

int DecorationConfig::GetRequireHammer(DecorType type, int loopTime) const {
    if (loopTime > 0) return loopData.requireHammer;
    // A decor type doesn't tell its scene, so the first row that lists the type sets the price.
    for (const DecorationData& row : data) {
        if (std::ranges::count(row.decors, type) > 0) return row.requireHammer;
    }
    return 1;
}

int DecorationConfig::GetRequireHammer(DecorationScene scene, int loopTime) const {
    if (loopTime > 0) return loopData.requireHammer;
    const DecorationData* row = FindRow(scene);
    return row ? row->requireHammer : 1;
}

int DecorationConfig::GetMaxRequireHammer(DecorationScene scene) const {
    const auto row = std::ranges::find(data.rbegin(), data.rend(), scene, &DecorationData::scene);
    // A row of 2 hammers a step with 5 objects gives 10. The loop price plays no part here.
    return row == data.rend() ? 1 : row->requireHammer * static_cast<int>(row->decors.size());
}

std::vector<DecorType> DecorationConfig::GetListDecors(DecorationScene scene) const {
    const DecorationData* row = FindRow(scene);
    return row ? row->decors : std::vector<DecorType>{};
}

std::vector<DecorationReward> DecorationConfig::GetRewards(DecorationScene scene, int loopTime) const {
    if (loopTime > 0) return LoopRewards();
    const DecorationData* row = FindRow(scene);
    if (!row) return {};
    // This is a copy, so dropping the lives below leaves the loaded table whole.
    auto rewards = row->rewards;
    if (!Shared::Game().isHaveLive) {
        std::erase_if(rewards, [](const DecorationReward& reward) { return reward.type == RewardType::Live; });
    }
    return rewards;
}

std::vector<Reward> DecorationConfig::GetPayout(DecorationScene scene, int loopTime) const {
    std::vector<Reward> payout;
    for (const auto& [type, quantity] : GetRewards(scene, loopTime)) {
        // Cards go into the albums, and without them there is nowhere to put one.
        if (type == RewardType::Card && !Shared::Game().isHaveCollection) continue;
        // Only gold is scaled: 700 goes through GoldValueMultiply, while 3 cards stay 3.
        payout.push_back({type, type == RewardType::Gold ? Shared::Game().GoldValueMultiply(quantity) : quantity, {}});
    }
    return payout;
}

}  // namespace Qelv
