#pragma once

#include <vector>

#include "core/config/base_config.h"
#include "core/player/reward.h"

namespace Qelv {

struct SheetTable;

/// One album as the spreadsheet writes it: a column for each kind of reward.
struct CollectionAlbumRAWData {
    int albumIndex = 1;
    std::string albumName;
    int levelUnlock = 1;
    int gold = 0, hint = 0, clean = 0, freeze = 0, rocket = 0, NoAds = 0, x2gold = 0, addTime = 0, superwand = 0,
        lives = 0;

    /// The album, with a reward for each column above 0, in column order.
    struct CollectionAlbumData GetCollectionAlbumData() const;
    void Fields(FieldTable& table);
};

/// An album of nine pictures and the reward for completing it.
struct CollectionAlbumData {
    int albumIndex = 1;
    std::string albumName;
    /// The level, as the player counts them, that opens it.
    int levelUnlock = 1;
    std::vector<Reward> rewards;
    /// Pictures collected; the collection screen fills it in before it draws the albums.
    int UnlockedNumber = 0;

    /// Open once the level before levelUnlock is passed.
    bool IsUnlock() const;
    void Fields(FieldTable& table);
};

/// The pictures of one album, picture 0 first.
struct CollectionSpriteAlbumData {
    std::vector<Sprite> sprAlbumViews;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, sprAlbumViews); }
};

/// The albums and their pictures.
class CollectionConfig : public BaseConfig {
public:
    /// Where the album rows are edited.
    std::string albumURL;
    std::vector<CollectionAlbumRAWData> albumDatasRAW;
    std::vector<Qelv::CollectionAlbumData> albumDatas;
    /// In album order.
    std::vector<CollectionSpriteAlbumData> albumSpriteDatas;

    /// The first album with that index, or null.
    const Qelv::CollectionAlbumData* CollectionAlbumData(int albumIndex) const;
    /// The entry at albumIndex - 1, held to the list's ends.
    const CollectionSpriteAlbumData& GetAlbumSpriteData(const Qelv::CollectionAlbumData& album) const;
    /// Rebuilds the albums from the imported rows.
    void RebuildFromRows();
    /// Edit time only: imports the sheet at albumURL into the rows of the file, and the albums are built again from
    /// them, one a row. In the game it only logs.
    void GetData() const;
    static SheetTable AlbumSheet();

    void Fields(FieldTable& table);
    /// Every album needs its nine pictures: the progress, completion and views all count nine.
    void Validate() const;
};

}  // namespace Qelv
