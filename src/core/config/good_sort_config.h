#pragma once

#include <optional>
#include <vector>

#include "core/config/base_config.h"

namespace Qelv {

/// One colour of the good-sort palette: the item and the shelf that wear it.
struct GoodSortItemConfig {
    int id = 0;
    Sprite itemSprite;
    Sprite shelfSprite;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, id, itemSprite, shelfSprite); }
};

/// One good-sort level: a grid of cells, each either a shelf or a gap, and how much of it starts out of place.
struct GoodSortLevelModel {
    /// The day of the month that plays it.
    int level = 0;
    int row = 0;
    int col = 0;
    /// Colours in play; 0 or less takes the whole palette.
    int color = 0;
    /// 0 leaves every item at home, 1 moves as many as can be moved.
    float wrongPercent = 1;
    float time = 120;
    /// Row by row from the top left: non-zero is a shelf. The last cell is the special shelf's, and stays 0.
    std::vector<int> shelves;

    int TotalShelves() const;
    /// Every cell a shelf but the last.
    void GenerateFullShelves();

    void Fields(FieldTable& table);
    void Validate() const;
};

/// The levels of the months that share them, one for each day.
struct GoodSortLevelDailyChallenge {
    std::vector<int> months;
    std::vector<GoodSortLevelModel> levels;

    void Fields(FieldTable& table);
    void Validate() const;
};

class GoodSortLevelConfig : public BaseConfig {
public:
    /// The level of the player's first good-sort day.
    GoodSortLevelModel firstLevel;
    std::vector<GoodSortLevelDailyChallenge> dailyChallenges;

    /// The first set that lists the month, and in it the first level of that day; none when either is missing.
    const GoodSortLevelModel* GetDailyLevel(int month, int day) const;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, firstLevel, dailyChallenges); }
};

/// The good-sort puzzle's settings, palette and levels.
class GoodSortConfig : public BaseConfig {
public:
    /// From this goods-sort level on the home screen opens the calendar.
    int unlockLevel = 0;
    /// Seconds that the freeze button holds the clock.
    float helperFreezeTime = 30;
    /// Seconds that a continue after the clock ran out gives.
    float addTime = 120;
    /// The gold that a calendar day other than today costs to play.
    int playGold = 300;
    /// Kept with the settings; the continues take their prices from the helper items.
    int unlockShelfGold = 600;
    int addTimeGold = 600;
    Template shelfTemplate;
    Template itemTemplate;
    std::vector<GoodSortItemConfig> goodSortItemConfigs;
    GoodSortLevelConfig levelConfig;

    int PaletteSize() const { return static_cast<int>(goodSortItemConfigs.size()); }
    /// The colour of that id; an id past the palette gets a colour drawn at random, and an unknown one none.
    const GoodSortItemConfig* GetItemConfig(int id) const;
    /// A colour drawn among the first `maxColor`, or among all when that is out of range.
    const GoodSortItemConfig* GetRandomItem(int maxColor) const;

    void Fields(FieldTable& table);
    void Validate() const;
};

}  // namespace Qelv
