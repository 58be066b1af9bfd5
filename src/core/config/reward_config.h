#pragma once

#include "core/config/base_config.h"
#include "core/player/reward.h"

namespace Qelv {

/// The pictures of one kind of reward.
struct RewardData {
    RewardType type = RewardType::Gold;
    Sprite icon;
    Sprite iconBig;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, type, icon, iconBig); }
};

/// The pictures that every view of a reward shows.
class RewardConfig : public BaseConfig {
public:
    std::vector<RewardData> rewards;

    /// The first entry of that type, or null.
    const RewardData* GetRewardData(RewardType type) const {
        const auto found = std::ranges::find(rewards, type, &RewardData::type);
        return found == rewards.end() ? nullptr : &*found;
    }
    void Fields(FieldTable& table) { RECORD_FIELDS(table, rewards); }
};

}  // namespace Qelv
