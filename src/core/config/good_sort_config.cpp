/*
 * Finds the level of a calendar day and the colours of its items, and checks both when they are
 * loaded. A level's grid is a flat list of row times col cells whose last one is reserved. Colour
 * ids double as positions in the palette, a rule that GoodSortConfig::Validate enforces and the
 * lookups lean on.
 */
#include "core/config/good_sort_config.h"

#include <algorithm>

#include "core/engine.h"

namespace Qelv {

int GoodSortLevelModel::TotalShelves() const {
    return static_cast<int>(std::ranges::count_if(shelves, [](int cell) { return cell != 0; }));
}

void GoodSortLevelModel::GenerateFullShelves() {
    // A negative product would turn into a huge size in the cast, hence the floor of 0. Three rows
    // of four give eleven ones and a closing 0.
    shelves.assign(static_cast<std::size_t>(std::max(0, row * col)), 1);
    if (!shelves.empty()) shelves.back() = 0;
}

void GoodSortLevelModel::Fields(FieldTable& table) {
    RECORD_FIELDS(table, level, row, col, color, wrongPercent, time, shelves);
    table.Limit(level, Between(1, 31)).Limit(row, Between(1, 8)).Limit(col, Between(1, 7));
    table.Limit(wrongPercent, Between(0, 1)).Limit(time, AtLeast(1));
}

void GoodSortLevelModel::Validate() const {
    Require(static_cast<int>(shelves.size()) == row * col, "shelves", "needs one entry for each cell, row by col");
    // The special shelf stands in the last cell.
    Require(shelves.empty() || shelves.back() == 0, "shelves", "the last cell is the special shelf's, and must be 0");
    // The reserved cell holds 0 and so isn't counted: two shelves need a grid of at least three
    // cells.
    Require(TotalShelves() >= 2, "shelves", "a level needs at least two shelves");
}

void GoodSortLevelDailyChallenge::Fields(FieldTable& table) {
    RECORD_FIELDS(table, months, levels);
}

void GoodSortLevelDailyChallenge::Validate() const {
    Require(std::ranges::all_of(months, [](int month) { return month >= 1 && month <= 12; }), "months",
            "months are 1 to 12");
}

const GoodSortLevelModel* GoodSortLevelConfig::GetDailyLevel(int month, int day) const {
    const auto set = std::ranges::find_if(dailyChallenges, [month](const GoodSortLevelDailyChallenge& entry) {
        return std::ranges::find(entry.months, month) != entry.months.end();
    });
    // Only the first set with the month is searched, so a day it lacks gives null even if a later
    // set has it.
    if (set == dailyChallenges.end()) return nullptr;
    const auto level = std::ranges::find(set->levels, day, &GoodSortLevelModel::level);
    return level == set->levels.end() ? nullptr : &*level;
}

const GoodSortItemConfig* GoodSortConfig::GetItemConfig(int id) const {
    // The 0 asks for a draw from the whole palette. A negative id skips this and goes through the
    // search.
    if (id >= PaletteSize()) return GetRandomItem(0);
    const auto found = std::ranges::find(goodSortItemConfigs, id, &GoodSortItemConfig::id);
    return found == goodSortItemConfigs.end() ? nullptr : &*found;
}

const GoodSortItemConfig* GoodSortConfig::GetRandomItem(int maxColor) const {
    if (goodSortItemConfigs.empty()) return nullptr;
    // In a palette of 8, a maxColor of 5 draws from 5 colours, while 0 or 9 draws from all 8.
    const int count = maxColor > 0 && maxColor <= PaletteSize() ? maxColor : PaletteSize();
    return &goodSortItemConfigs[static_cast<std::size_t>(Random::Range(0, count))];
}

void GoodSortConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, unlockLevel, helperFreezeTime, addTime, playGold, unlockShelfGold, addTimeGold,
                  goodSortItemConfigs, levelConfig);
    table.Limit(playGold, AtLeast(0)).Limit(unlockLevel, AtLeast(0));
    table.Limit(helperFreezeTime, AtLeast(0)).Limit(addTime, AtLeast(0));
    // A price below nothing would pay the player for buying.
    table.Limit(unlockShelfGold, AtLeast(0)).Limit(addTimeGold, AtLeast(0));
}

void GoodSortConfig::Validate() const {
    // The board draws colour indexes and looks each one up as an id.
    for (int id = 0; id < PaletteSize(); ++id) {
        Require(goodSortItemConfigs[static_cast<std::size_t>(id)].id == id, "goodSortItemConfigs",
                "the colours' ids are 0, 1, 2 and on, in order");
    }
    // A color of 0 or less passes as well, since it stands for the whole palette.
    const auto fits = [this](const GoodSortLevelModel& level) { return level.color <= PaletteSize(); };
    bool isEveryLevelDrawable = fits(levelConfig.firstLevel);
    for (const auto& set : levelConfig.dailyChallenges) isEveryLevelDrawable &= std::ranges::all_of(set.levels, fits);
    Require(isEveryLevelDrawable, "levelConfig", "a level uses more colours than the palette has");
}

}  // namespace Qelv
