/*
 * Turns the stored card table into the one a player can draw from, and describes the config's
 * fields and its sheet for import. Rewards builds a new list on each call, so it follows the
 * game's present state.
 */
#include "features/daily_reward/daily_reward_config.h"

#include "core/registry/shared.h"
#include "core/state/game.h"
#include "services/sheets/google_sheet_utility.h"

namespace Qelv {

std::vector<Reward> DailyRewardConfig::Rewards() const {
    const Game& game = Shared::Game();
    std::vector<Reward> table;
    for (const Reward& entry : rewards) {
        if (entry.type == RewardType::Live && !game.isHaveLive) continue;
        // Only gold is scaled; the stored entry keeps its own quantity, so scaling never piles up
        // across calls.
        const int quantity = entry.type == RewardType::Gold ? game.GoldValueMultiply(entry.quantity) : entry.quantity;
        table.push_back({entry.type, quantity, entry.trackingId});
    }
    return table;
}

void DailyRewardConfig::GetDatas(const std::string& path) const {
    GoogleSheetUtility::ImportAtEditTime(rewardURL, RewardsSheet(path));
}

SheetTable DailyRewardConfig::RewardsSheet(const std::string& path) {
    return SheetTable::Checked<DailyRewardConfig, Reward>("DailyRewardConfig", path, "rewards");
}

void DailyRewardConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, levelUnlock, rewards, rewardURL);
    table.Limit(levelUnlock, AtLeast(0));
}

}  // namespace Qelv
