/*
 * Turns spreadsheet rows into pass levels, finds a level's row and checks the finished table.
 * ToDayData resolves both gift names of a row through AddReward. Validate then guards what the
 * controller relies on when it counts keys and pays rewards.
 */
#include "features/pass/master_pass_config.h"

#include <algorithm>

#include "core/core.h"

namespace Qelv {
namespace {

struct GiftName {
    std::string_view name;
    RewardType type;
};

// Names are matched exactly, including case.
constexpr GiftName kGiftNames[] = {
    {"gold", RewardType::Gold},
    {"hint", RewardType::HintStuff},
    {"freeze", RewardType::FreezeStuff},
    {"rocket", RewardType::RocketStuff},
    {"clean", RewardType::CleanStuff},
    {"x2gold", RewardType::Boosterx2Gold},
    {"add1min", RewardType::BoosterAddTime},
    {"superwand", RewardType::BoosterSuperwand},
    {"unlimitlives", RewardType::Live},
    {"upgradelives", RewardType::LiveUpgrade},
};

}  // namespace

void MasterPassDayData::AddReward(std::vector<Reward>* rewards, const std::string& giftName, int giftQuantity) {
    const auto gift = std::ranges::find(kGiftNames, giftName, &GiftName::name);
    // The track stays empty after an unknown name, and Validate rejects such a row once it is in
    // MasterPassDayDatas.
    if (gift == std::end(kGiftNames)) return;
    std::vector<Reward> scratch;
    (rewards ? *rewards : scratch).push_back({gift->type, giftQuantity, {}});
}

MasterPassDayData MasterPassExcelData::ToDayData() const {
    MasterPassDayData row{pass_level, pass_key_require, {}, {}};
    MasterPassDayData::AddReward(&row.freeRewards, freeGift, freeGiftquantity);
    MasterPassDayData::AddReward(&row.passRewards, passGift, passGiftquantity);
    return row;
}

// Searches by passLevel, not by position. The pointer leads into the vector, so it holds only
// while the rows are left unchanged.
const MasterPassDayData* MasterPassDataConfig::MasterPassDayDataByLevelIndex(int level) const {
    const auto row = std::ranges::find(MasterPassDayDatas, level, &MasterPassDayData::passLevel);
    return row != MasterPassDayDatas.end() ? &*row : nullptr;
}

void MasterPassDataConfig::Validate() const {
    Require(!MasterPassDayDatas.empty(), "MasterPassDayDatas", "needs at least level 0");
    for (std::size_t i = 0; i < MasterPassDayDatas.size(); ++i) {
        const MasterPassDayData& row = MasterPassDayDatas[i];
        // A gap would stop the level count for good, since RecalculateMasterPass ends at the first
        // level without a row.
        Require(row.passLevel == static_cast<int>(i), "MasterPassDayDatas", "levels must run from 0 without a gap");
        // With a cost of 0 the level would open without a key being spent.
        Require(i == 0 || row.passKeyRequire >= 1, "MasterPassDayDatas", "a level above 0 needs at least one key");
        Require(!row.freeRewards.empty() && !row.passRewards.empty(), "MasterPassDayDatas",
                "each level needs a free and a paid reward");
        const auto positive = [](const Reward& reward) { return reward.quantity > 0; };
        Require(std::ranges::all_of(row.freeRewards, positive) && std::ranges::all_of(row.passRewards, positive),
                "MasterPassDayDatas", "a reward needs a quantity above 0");
    }
}

}  // namespace Qelv
