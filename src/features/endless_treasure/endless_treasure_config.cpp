/*
 * Derives the working fields of the treasure's rows, lists the store products among them and
 * checks the whole chain. LoadDatas fills isIAP, isChest and rewards from the raw columns, and
 * Validate repeats it on a copy to catch rows whose stored values no longer match. GetEndlessPack
 * searches the list that GetAllIAPIDs builds.
 */
#include "features/endless_treasure/endless_treasure_config.h"

#include <set>

#include "core/config/reward_columns.h"
#include "core/core.h"

namespace Qelv {
namespace {

// True for empty text as well, since nothing is found there either.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

void EndlessTreasureData::LoadDatas() {
    // The match is exact: "iap" would make the step free.
    isIAP = type == "Iap";
    isChest = isChestRaw == "Yes";
    rewards = RewardsOfColumns(*this);
}

void EndlessTreasureData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, index, isIAP, type, inappID, isChestRaw, isChest, inappPrice, gold, hint, clean, freeze,
                  rocket, NoAds, x2gold, addTime, superwand, lives, rewards);
    // A price of 0 passes here because free steps have none; Validate asks for more than 0 on sold
    // ones.
    table.Limit(index, AtLeast(0)).Limit(inappPrice, AtLeast(0));
}

std::vector<InappProduct> EndlessTreasureConfig::GetAllIAPIDs() const {
    std::vector<InappProduct> packs;
    for (const EndlessTreasureData& row : endlessTreasureDatas) {
        if (!row.isIAP || IsBlank(row.inappID)) continue;
        packs.push_back({.inappID = row.inappID,
                         .type = InputType::Other,
                         .productType = 0,
                         .title = "Endless Treasure",
                         .price = row.inappPrice});
    }
    return packs;
}

std::optional<InappProduct> EndlessTreasureConfig::GetEndlessPack(std::string_view id) const {
    // The list is built anew on each call and ends with the loop, so the pack is returned as a
    // copy.
    for (InappProduct& pack : GetAllIAPIDs()) {
        if (pack.inappID == id) return pack;
    }
    return std::nullopt;
}

const EndlessTreasureData* EndlessTreasureConfig::Row(int index) const {
    // Checked before the cast, which would turn -1 into a huge position. This index is the place
    // in the list, not the row's own index field.
    if (index < 0 || index >= RowCount()) return nullptr;
    return &endlessTreasureDatas[static_cast<std::size_t>(index)];
}

void EndlessTreasureConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, unlockLevel, rewardURL, endlessTreasureDatas, rewardPanel);
    table.Limit(unlockLevel, AtLeast(1));
}

void EndlessTreasureConfig::Validate() const {
    Require(!endlessTreasureDatas.empty(), "endlessTreasureDatas", "needs at least one row");
    Require(rewardPanel.size() >= 2, "rewardPanel", "needs a waiting and a current background");
    // Holds the ids met so far; inserting one a second time reports false and fails the check.
    std::set<std::string> ids;
    for (const EndlessTreasureData& row : endlessTreasureDatas) {
        const std::string name = fmt::format("row {}", row.index);
        Require(!row.rewards.empty(), "endlessTreasureDatas", name + " pays nothing");
        // LoadDatas overwrites the derived fields, so it works on a copy and the row itself stays
        // as it was loaded.
        EndlessTreasureData imported = row;
        imported.LoadDatas();
        Require(imported.isIAP == row.isIAP && imported.isChest == row.isChest && imported.rewards == row.rewards,
                "endlessTreasureDatas", name + " disagrees with its own columns");
        if (!row.isIAP) continue;
        Require(!IsBlank(row.inappID), "endlessTreasureDatas", name + " is sold without a product id");
        Require(row.inappPrice > 0, "endlessTreasureDatas", name + " is sold without a price");
        // The store step that a purchase pays is found by its id alone.
        Require(ids.insert(row.inappID).second, "endlessTreasureDatas", name + " repeats the id " + row.inappID);
    }
}

}  // namespace Qelv
