#pragma once

#include <vector>

#include "core/engine.h"

namespace Qelv {

struct CollectionAlbumData;

/// A collected picture.
struct CollectionClaimedData {
    int albumIndex = 0;
    /// From 0.
    int picIndex = 0;
    /// Its album has been opened since it was collected.
    bool isShowForUser = false;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, albumIndex, picIndex, isShowForUser); }
};

/// The pictures collected, in the order they came, and the albums whose reward was taken.
class CollectionDataSave {
public:
    std::vector<CollectionClaimedData> claimedPicture;
    std::vector<int> claimedAlbum;
    /// A new picture came since the collection was last opened.
    bool isNeedNotiHome = false;

    /// Once for each picture.
    void ClaimPicture(int albumIndex, int id);
    bool IsClaimedPicture(int albumIndex, int picIndex) const;
    bool IsShowPicture(int albumIndex, int picIndex) const;
    /// Nothing for a picture not collected.
    void IsShowPictureUpdate(int albumIndex, int picIndex, bool isShow);
    int NumberClaimedPicture(const CollectionAlbumData& album) const;
    bool IsClaimedAlbum(const CollectionAlbumData& album) const;
    void ClaimAlbum(const CollectionAlbumData& album);

    void Fields(FieldTable& table) { RECORD_FIELDS(table, claimedPicture, claimedAlbum, isNeedNotiHome); }
};

}  // namespace Qelv
