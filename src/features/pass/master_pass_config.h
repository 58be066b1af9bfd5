#pragma once

#include <string>
#include <vector>

#include "core/config/base_config.h"
#include "core/engine.h"
#include "core/player/reward.h"

namespace Qelv {

struct MasterPassConstants {
    static constexpr const char* DATA_SAVE = "FakeLeaderboardController.MasterPassConstants_DATA_SAVE";
    /// Keys for each step of the bonus.
    static constexpr int NUMBER_MAX_BONUS = 10;
    /// Gold for each step of the bonus.
    static constexpr int NUMBER_ADDGOLD_BONUS = 1000;
    static constexpr int DAYS_OF_PASS = 30;
    /// Wins after a pass ended before its button shows again.
    static constexpr int WINS_BEFORE_REOPEN = 3;
    /// Levels that the premium product adds at once.
    static constexpr int PREMIUM_LEVELS = 3;
};

/// One level of the pass: the keys it takes from the level below, and what each track gives.
struct MasterPassDayData {
    int passLevel = 0;
    /// Level 0 needs none: it is reached at joining.
    int passKeyRequire = 0;
    std::vector<Reward> freeRewards, passRewards;

    /// Appends the reward that a gift name of the spreadsheet stands for; an unknown name adds nothing.
    static void AddReward(std::vector<Reward>* rewards, const std::string& giftName, int giftQuantity);

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, passLevel, passKeyRequire, freeRewards, passRewards);
        table.Limit(passLevel, AtLeast(0)).Limit(passKeyRequire, AtLeast(0));
    }
};

/// A row as the spreadsheet has it, before it becomes a level.
struct MasterPassExcelData {
    int pass_level = 0;
    int pass_key_require = 0;
    std::string freeGift;
    int freeGiftquantity = 0;
    std::string passGift;
    int passGiftquantity = 0;

    MasterPassDayData ToDayData() const;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, pass_level, pass_key_require, freeGift, freeGiftquantity, passGift, passGiftquantity);
    }
};

/// The pass's levels and when it opens. Rows run from level 0 without a gap, each with a reward on both tracks.
class MasterPassDataConfig : public BaseConfig {
public:
    /// The pass opens once the best level reaches one less than this.
    int unlockLevel = 8;
    /// Where the edit-time source table of the rows lives.
    std::string docMasterPassRewards;
    std::vector<MasterPassExcelData> excelDatas;
    std::vector<MasterPassDayData> MasterPassDayDatas;

    /// Null when the level has no row.
    const MasterPassDayData* MasterPassDayDataByLevelIndex(int level) const;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, unlockLevel, docMasterPassRewards, excelDatas, MasterPassDayDatas);
        table.Limit(unlockLevel, AtLeast(1));
    }
    void Validate() const;
};

}  // namespace Qelv
