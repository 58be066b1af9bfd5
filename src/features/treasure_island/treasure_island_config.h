#pragma once

#include <string>
#include <vector>

#include "core/config/base_config.h"
#include "core/engine.h"

namespace Qelv {

struct SheetTable;

struct IslandTimer {
    /// Only for the reader of the table: a row is found by its position.
    int level = 0;
    /// Seconds.
    int timeAdd = 0;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, level, timeAdd);
        table.Limit(level, AtLeast(0)).Limit(timeAdd, AtLeast(0));
    }
};

/// The prize of a run, and how many players share it, by the number of runs completed before it.
struct IslandDataV2Config {
    int winTime = 0;
    int totalRewardAmount = 0;
    /// Both included. The share divides by the count drawn, so it is never 0.
    int totalPlayerLastRoundMin = 1, totalPlayerLastRoundMax = 1;

    int GetPlayerLastRound() const;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, winTime, totalRewardAmount, totalPlayerLastRoundMin, totalPlayerLastRoundMax);
        table.Limit(winTime, AtLeast(0)).Limit(totalRewardAmount, AtLeast(0));
        // The sixth round is drawn from 26 up and always holds more players than the last.
        table.Limit(totalPlayerLastRoundMin, Between(1, 99)).Limit(totalPlayerLastRoundMax, Between(1, 99));
    }
    void Validate() const {
        Require(totalPlayerLastRoundMin <= totalPlayerLastRoundMax, "totalPlayerLastRoundMax",
                "must be at least totalPlayerLastRoundMin");
    }
};

/// The tuning of a treasure-island run.
class TreasureIslandConfig : public BaseConfig {
public:
    /// Where the second variant's rows are kept for editing.
    std::string docDataV2Config;
    std::vector<IslandDataV2Config> dataV2Config;
    /// The best level from which the island is offered.
    int levelUnlock = 12;
    int totalRewardAmount = 20000;
    /// The prize of the first variant under the balanced economy.
    int totalRewardAmountEconomy = 10000;
    /// What a level's clock gains during a run, by the number of wins so far.
    std::vector<IslandTimer> islandTimers;

    /// The prize of the run that follows `winTime` completed ones.
    int TotalRewardAmount(int winTime) const;
    /// The second variant's row for that many completed runs: the first that names it, else the last.
    const IslandDataV2Config& DataV2For(int winTime) const;
    /// Edit time only: imports the sheet at docDataV2Config into dataV2Config of the file. In the game it only logs.
    void GetDataV2Datas() const;
    static SheetTable DataV2Sheet();

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, docDataV2Config, dataV2Config, levelUnlock, totalRewardAmount, totalRewardAmountEconomy,
                      islandTimers);
        table.Limit(levelUnlock, AtLeast(0))
            .Limit(totalRewardAmount, AtLeast(0))
            .Limit(totalRewardAmountEconomy, AtLeast(0));
    }
    void Validate() const {
        Require(!dataV2Config.empty(), "dataV2Config", "needs at least one row");
        Require(!islandTimers.empty(), "islandTimers", "needs at least one row");
    }
};

}  // namespace Qelv
