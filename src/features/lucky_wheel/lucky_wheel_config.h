#pragma once

#include <vector>

#include "core/config/base_config.h"
#include "core/player/reward.h"

namespace Qelv {

struct SheetTable;

/// One segment of the wheel and its chance.
struct LuckyWheelData {
    /// The segment, counted from 0; equal to the row's place.
    int position = 0;
    RewardType rewardType = RewardType::Gold;
    /// Minutes, for lives.
    int quantity = 1;
    /// A weight in percent.
    float rate = 0;
    /// The prize's name in tracking events.
    std::string tracking;

    Sprite Icon() const;
    void Fields(FieldTable& table);
};

/// The lucky wheel's prizes and how it turns.
class LuckyWheelConfig : public BaseConfig {
public:
    static constexpr int kSegments = 8;

    /// Where the rows are edited.
    std::string docData;
    std::vector<LuckyWheelData> datas;
    /// The saga level from which it opens.
    int unlockLevel = 7;
    int freeTurn = 1;
    int rewardTurn = 4;
    /// Seconds.
    float spinTime = 5;

    int TotalTurn() const { return freeTurn + rewardTurn; }
    /// A segment drawn by rate; `current` is not read. Segment 0 when the draw hits no row.
    int GetRandomRewardIndex(int current) const;
    /// The tester's draw: the row before the one drawn, or 0.
    int GetHelperPackIndex(int current) const;
    /// The segment that `roll` (0 to 100) hits, the rows taken by rate, highest first; -1 when it hits none.
    int IndexAtRoll(float roll, bool isLogged) const;
    const LuckyWheelData& GetReward(int /*current*/, int index) const { return datas.at(index); }
    const std::vector<LuckyWheelData>& GetRewardData(int /*current*/) const { return datas; }
    bool IsUpgradeReward(int /*turn*/, int /*index*/) const { return false; }
    /// Edit time only: imports the sheet at docData into the rows of the file. In the game it only logs.
    void GetDatas() const;
    static SheetTable DatasSheet();

    void Fields(FieldTable& table);
    void Validate() const;

private:
    std::vector<LuckyWheelData> SortedByRate() const;
};

}  // namespace Qelv
