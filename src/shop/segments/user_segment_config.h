#pragma once

#include "core/config/base_config.h"
#include "core/player/purchase_records.h"

namespace Qelv {

/// What a pay segment changes in the rest of the game.
struct UserSegmentData {
    Qelv::SegmentType SegmentType = Qelv::SegmentType::NA;
    /// Seconds between interstitials; 0 leaves the game's usual spacing.
    int SFADelayTime = 0;
    /// Seconds added to the clock of every goods-sort level.
    int PlayTimeAdd = 0;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, SegmentType, SFADelayTime, PlayTimeAdd);
        table.Limit(SFADelayTime, AtLeast(0)).Limit(PlayTimeAdd, AtLeast(0));
    }
};

/// When the gold break comes in a level of a certain length.
struct PopupMidgameSegmentData {
    /// Seconds on the level's clock at its start, both included.
    int minLevel = 0, maxLevel = 0;
    /// How much of the level must be cleared, from 0 to 100.
    int trigerPercent = 0;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, minLevel, maxLevel, trigerPercent);
        table.Limit(minLevel, AtLeast(0)).Limit(maxLevel, AtLeast(0)).Limit(trigerPercent, Between(0, 100));
    }
};

/// The tables of the pay segments.
class UserSegmentConfig : public BaseConfig {
public:
    std::vector<UserSegmentData> Datas;
    std::vector<PopupMidgameSegmentData> PopupMidgameDatas;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, Datas, PopupMidgameDatas); }
    void Validate() const {
        using enum SegmentType;
        for (const SegmentType type : {NA, Highpay, LowPay, Nonpay, Super}) {
            Require(std::ranges::count(Datas, type, &UserSegmentData::SegmentType) > 0, "Datas",
                    "lacks a row for " + EnumName(type));
        }
    }
};

}  // namespace Qelv
