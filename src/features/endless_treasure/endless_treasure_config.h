#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/base_config.h"
#include "core/player/purchase_records.h"
#include "core/player/reward.h"

namespace Qelv {

/// One step of the endless treasure: free, or sold in the store, and paid out plainly or as a chest.
struct EndlessTreasureData {
    int index = 0;
    /// Read from `type` when the rows are imported.
    bool isIAP = false;
    /// "Iap" for a step sold in the store; anything else is free.
    std::string type;
    std::string inappID;
    /// "Yes" for a chest.
    std::string isChestRaw;
    /// Read from `isChestRaw` when the rows are imported.
    bool isChest = false;
    /// Shown until the store's own price text arrives.
    float inappPrice = 0;
    int gold = 0, hint = 0, clean = 0, freeze = 0, rocket = 0, NoAds = 0, x2gold = 0, addTime = 0, superwand = 0,
        lives = 0;
    /// One for each column above 0, in column order; read from the columns when the rows are imported.
    std::vector<Reward> rewards;

    /// Fills in the three members that the import reads from the others.
    void LoadDatas();
    void Fields(FieldTable& table);
};

/// The chain of the endless treasure, taken in list order from the first row.
class EndlessTreasureConfig : public BaseConfig {
public:
    /// The chain is offered once the best goods-sort level reaches one less than this.
    int unlockLevel = 1;
    /// Where the rows are edited.
    std::string rewardURL;
    std::vector<EndlessTreasureData> endlessTreasureDatas;
    /// The background of a step: entry 0 while it waits, entry 1 when it is the one to take.
    std::vector<Sprite> rewardPanel;

    /// A consumable of kind Other for every store step with an id, in chain order. They carry no rewards: the chain
    /// pays them.
    std::vector<InappProduct> GetAllIAPIDs() const;
    std::optional<InappProduct> GetEndlessPack(std::string_view id) const;
    /// Null past the end of the chain.
    const EndlessTreasureData* Row(int index) const;
    int RowCount() const { return static_cast<int>(endlessTreasureDatas.size()); }

    void Fields(FieldTable& table);
    void Validate() const;
};

}  // namespace Qelv
