#pragma once

#include <string>
#include <vector>

#include "core/config/base_config.h"
#include "core/player/reward.h"

namespace Qelv {

struct SheetTable;

/// The first daily reward's table of cards. An entry's tracking id names it, so that a day never gives one twice.
class DailyRewardConfig : public BaseConfig {
public:
    /// The goods-sort level from which the home button shows.
    int levelUnlock = 5;
    std::vector<Reward> rewards;
    /// Where the table is imported from while editing.
    std::string rewardURL;

    /// The table as the player meets it: without lives while there are none, with gold scaled.
    std::vector<Reward> Rewards() const;
    /// Edit time only: imports the sheet at rewardURL into the rewards of the file at `path`. In the game it only logs.
    void GetDatas(const std::string& path) const;
    static SheetTable RewardsSheet(const std::string& path);
    void Fields(FieldTable& table);
};

}  // namespace Qelv
