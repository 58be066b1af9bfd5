#include "features/lucky_wheel/lucky_wheel_config.h"

#include <cmath>

#include "core/core.h"
#include "services/sheets/google_sheet_utility.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {

Sprite LuckyWheelData::Icon() const {
    return RewardIcon(rewardType);
}

void LuckyWheelData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, position, rewardType, quantity, rate, tracking);
    table.Limit(quantity, Above(0)).Limit(rate, AtLeast(0));
}

void LuckyWheelConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, docData, datas, unlockLevel, freeTurn, rewardTurn, spinTime);
    table.Limit(unlockLevel, Above(0))
        .Limit(freeTurn, AtLeast(0))
        .Limit(rewardTurn, AtLeast(0))
        .Limit(spinTime, Above(0));
}

void LuckyWheelConfig::Validate() const {
    Require(datas.size() == kSegments, "datas", "needs one row for each of the eight segments");
    float sum = 0;
    for (std::size_t i = 0; i < datas.size(); ++i) {
        Require(datas[i].position == static_cast<int>(i), "position", "must be the row's place");
        sum += datas[i].rate;
    }
    Require(std::abs(sum - 100) < 0.01f, "rate", "must add up to 100");
}

std::vector<LuckyWheelData> LuckyWheelConfig::SortedByRate() const {
    // An insertion sort whose comparison is the difference truncated to a whole number: rows less than 1 apart keep
    // their order, and that order is part of what the rates mean.
    std::vector<LuckyWheelData> rows = datas;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        for (std::size_t j = i; j > 0 && static_cast<int>(rows[j].rate - rows[j - 1].rate) > 0; --j) {
            std::swap(rows[j], rows[j - 1]);
        }
    }
    return rows;
}

int LuckyWheelConfig::IndexAtRoll(float roll, bool isLogged) const {
    if (isLogged) Log::Error(fmt::format("RANDOM RATE {}", roll));
    for (const LuckyWheelData& row : SortedByRate()) {
        roll -= row.rate;
        if (isLogged) Log::Error(fmt::format("RANDOM RATE DESC {}=> {}", row.rate, row.tracking));
        if (roll <= 0) return row.position;
    }
    return -1;
}

int LuckyWheelConfig::GetRandomRewardIndex(int /*current*/) const {
    return std::max(IndexAtRoll(Random::Range(0.0f, 100.0f), true), 0);
}

int LuckyWheelConfig::GetHelperPackIndex(int /*current*/) const {
    // The row before the one drawn, which for row 0 would be no segment at all.
    return std::max(IndexAtRoll(Random::Range(0.0f, 100.0f), false) - 1, 0);
}

void LuckyWheelConfig::GetDatas() const {
    GoogleSheetUtility::ImportAtEditTime(docData, DatasSheet());
}

SheetTable LuckyWheelConfig::DatasSheet() {
    // The whole file is checked as the game loads it: eight rows in segment order whose rates make 100.
    return SheetTable::Checked<LuckyWheelConfig, LuckyWheelData>("LuckyWheelConfig", "config/lucky_wheel.json",
                                                                 "datas");
}

}  // namespace Qelv
