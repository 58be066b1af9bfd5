/*
 * Turns imported sheet rows into albums and looks up albums and their pictures. Each row becomes
 * one album through GetCollectionAlbumData, and RebuildFromRows does this for the whole list.
 * AlbumSheet attaches the same rebuilding to the import as its derive step, where it works on the
 * file's text.
 */
#include "features/albums/collection_config.h"

#include <nlohmann/json.hpp>

#include "core/config/reward_columns.h"
#include "core/core.h"
#include "features/albums/collection_controller.h"
#include "services/sheets/google_sheet_utility.h"

namespace Qelv {
namespace {

using Json = nlohmann::ordered_json;

/// The file's albums in place of those it held: one a row of albumDatasRAW, in row order.
std::string WithAlbumsOfRows(const std::string& text) {
    auto config = FromJson<CollectionConfig>(text, ReadMode::Stored);
    config.RebuildFromRows();
    const SheetList rewards = SheetList::Of<Reward>("rewards");
    std::vector<std::string> albums;
    for (const CollectionAlbumData& album : config.albumDatas) {
        Json row = Json::parse(ToJson(album));
        for (Json& reward : row["rewards"]) reward = Json::parse(GoogleSheetUtility::Written(reward.dump(), rewards));
        albums.push_back(row.dump());
    }
    // The new list goes into the original text, not into a fresh dump of the parsed config.
    return GoogleSheetUtility::WriteList(text, "albumDatas", albums, ToJson(CollectionAlbumData{}));
}

}  // namespace

void CollectionAlbumRAWData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, albumIndex, albumName, levelUnlock, gold, hint, clean, freeze, rocket, NoAds, x2gold, addTime,
                  superwand, lives);
    table.Limit(albumIndex, AtLeast(1)).Limit(levelUnlock, AtLeast(1));
}

// The values fill the album's members in the order they are declared, so reordering those breaks
// this. UnlockedNumber is not given and stays 0.
CollectionAlbumData CollectionAlbumRAWData::GetCollectionAlbumData() const {
    return {albumIndex, albumName, levelUnlock, RewardsOfColumns(*this)};
}

// An album with levelUnlock 10 opens once levelStuff reaches 9; one with levelUnlock 1 is open at
// 0.
bool CollectionAlbumData::IsUnlock() const {
    return Shared::PlayerData().levelStuff >= levelUnlock - 1;
}

// UnlockedNumber is left out of the fields, as it is player progress and not configuration.
void CollectionAlbumData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, albumIndex, albumName, levelUnlock, rewards);
    table.Limit(albumIndex, AtLeast(1)).Limit(levelUnlock, AtLeast(1));
}

// The pointer leads into albumDatas, so it must not be kept across RebuildFromRows. The type is
// written with its namespace because this method has the same name.
const Qelv::CollectionAlbumData* CollectionConfig::CollectionAlbumData(int albumIndex) const {
    const auto found = std::ranges::find(albumDatas, albumIndex, &Qelv::CollectionAlbumData::albumIndex);
    return found == albumDatas.end() ? nullptr : &*found;
}

// With 5 entries, albumIndex 7 gives 6 and is held to 4, the last entry. For an empty list the
// upper bound is raised from -1 to 0, since clamp needs ordered bounds, and at() then throws.
const CollectionSpriteAlbumData& CollectionConfig::GetAlbumSpriteData(const Qelv::CollectionAlbumData& album) const {
    const int last = static_cast<int>(albumSpriteDatas.size()) - 1;
    return albumSpriteDatas.at(std::clamp(album.albumIndex - 1, 0, std::max(last, 0)));
}

// Clearing first keeps repeated calls from doubling the list. Counts held in the old albums'
// UnlockedNumber are lost.
void CollectionConfig::RebuildFromRows() {
    albumDatas.clear();
    for (const CollectionAlbumRAWData& row : albumDatasRAW) albumDatas.push_back(row.GetCollectionAlbumData());
}

void CollectionConfig::GetData() const {
    GoogleSheetUtility::ImportAtEditTime(albumURL, AlbumSheet());
}

SheetTable CollectionConfig::AlbumSheet() {
    SheetTable table = SheetTable::Checked<CollectionConfig, CollectionAlbumRAWData>(
        "CollectionConfig", "config/CollectionConfig.json", "albumDatasRAW");
    table.asset.derive = WithAlbumsOfRows;
    return table;
}

void CollectionConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, albumURL, albumDatasRAW, albumDatas, albumSpriteDatas);
}

// Spare picture entries are allowed, missing ones are not: 5 albums pass with 6 entries and fail
// with 4. The album card takes the front picture without a check, so it relies on no entry being
// empty.
void CollectionConfig::Validate() const {
    Require(!albumDatas.empty(), "albumDatas", "needs at least one album");
    Require(albumSpriteDatas.size() >= albumDatas.size(), "albumSpriteDatas", "needs an entry for every album");
    for (const CollectionSpriteAlbumData& album : albumSpriteDatas) {
        Require(album.sprAlbumViews.size() == CollectionController::PICTURE_PER_ALBUM, "albumSpriteDatas",
                "needs nine pictures for every album");
    }
}

}  // namespace Qelv
