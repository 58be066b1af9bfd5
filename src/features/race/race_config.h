#pragma once

#include <string>
#include <vector>

#include "core/config/base_config.h"
#include "core/engine.h"
#include "core/player/race_save_data.h"
#include "core/player/reward.h"

namespace Qelv::Race {

/// A label of a bot's row; nothing behaves by it.
enum class BotType { SuperFast, Fast, Normal, Slow };
ENUM_NAMES(BotType, SuperFast, Fast, Normal, Slow)

/// Each level from minLevel to maxLevel takes minPerLevel minutes.
struct BotSpeed {
    int minLevel = 1, maxLevel = 1, minPerLevel = 1;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, minLevel, maxLevel, minPerLevel);
        table.Limit(minLevel, Between(1, 10)).Limit(maxLevel, Between(1, 10)).Limit(minPerLevel, Above(0));
    }
};

struct BotData {
    int id = 1;
    BotType botType = BotType::Normal;
    /// In race order, from level 1 to level 10 without a gap.
    std::vector<BotSpeed> speeds;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, id, botType, speeds);
        table.Limit(id, AtLeast(1));
    }
    void Validate() const;
};

struct ListReward {
    std::vector<Reward> rewards;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, rewards); }
};

/// The level race's tuning: the bots, their pictures, and the rewards by place.
class RaceConfig : public BaseConfig {
public:
    static constexpr int kBots = 4;

    /// The race opens once the best level reaches one less than this.
    int unlockLevel = 1;
    /// Ids run from 1 without a gap; 1 and 2 are the fast ones, kept out of a first race.
    std::vector<BotData> botDatas;
    std::vector<std::string> lstSpriteCandicates;
    /// By place; an empty name shows no badge.
    std::vector<std::string> lstSpriteRank;
    /// The player's bar, then the bots'.
    std::vector<std::string> lstSpriteProgressSlider;
    /// By place, first to fifth.
    std::vector<ListReward> lstRewards;
    std::string sprPlayer;

    /// The four bots of the race numbered `count`, from 1.
    std::vector<int> GetListBot(int count) const;
    const BotData* GetBotData(int id) const;
    std::vector<std::string> GetLstSpriteCandicate() const;
    std::string GetSpriteRank(int id) const;
    const std::vector<Reward>& RewardsOfPlace(int place) const;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, unlockLevel, botDatas, lstSpriteCandicates, lstSpriteRank, lstSpriteProgressSlider,
                      lstRewards, sprPlayer);
        table.Limit(unlockLevel, AtLeast(1));
    }
    void Validate() const;
};

/// Draws for the bots of a race.
struct MathHelper {
    /// One number from 0 to itemCount - 1 that is in neither list, each as likely.
    static int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount,
                                    const std::vector<int>& listExclude);
};

}  // namespace Qelv::Race
