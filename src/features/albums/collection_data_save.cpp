/*
 * Keeps album progress as two plain lists that are searched from the start on each query.
 * ClaimPicture and ClaimAlbum check before they add, and that uniqueness is what makes the counts
 * usable as progress.
 */
#include "features/albums/collection_data_save.h"

#include "features/albums/collection_config.h"

namespace Qelv {
namespace {

// A template so that the const queries get a pointer to const and IsShowPictureUpdate gets one it
// can write through. Gives null when there is no entry. The pointer goes stale once claimedPicture
// grows.
template <class List>
auto* FindPicture(List& pictures, int albumIndex, int picIndex) {
    const auto found = std::ranges::find_if(pictures, [&](const CollectionClaimedData& picture) {
        return picture.albumIndex == albumIndex && picture.picIndex == picIndex;
    });
    return found == pictures.end() ? nullptr : &*found;
}

}  // namespace

void CollectionDataSave::ClaimPicture(int albumIndex, int id) {
    if (!IsClaimedPicture(albumIndex, id)) claimedPicture.push_back({albumIndex, id, false});
}

bool CollectionDataSave::IsClaimedPicture(int albumIndex, int picIndex) const {
    return FindPicture(claimedPicture, albumIndex, picIndex) != nullptr;
}

bool CollectionDataSave::IsShowPicture(int albumIndex, int picIndex) const {
    const CollectionClaimedData* picture = FindPicture(claimedPicture, albumIndex, picIndex);
    // False both for a picture not collected and for one collected but not yet seen; callers that
    // must tell them apart also ask IsClaimedPicture.
    return picture && picture->isShowForUser;
}

void CollectionDataSave::IsShowPictureUpdate(int albumIndex, int picIndex, bool isShow) {
    if (CollectionClaimedData* picture = FindPicture(claimedPicture, albumIndex, picIndex))
        picture->isShowForUser = isShow;
}

int CollectionDataSave::NumberClaimedPicture(const CollectionAlbumData& album) const {
    return static_cast<int>(std::ranges::count(claimedPicture, album.albumIndex, &CollectionClaimedData::albumIndex));
}

bool CollectionDataSave::IsClaimedAlbum(const CollectionAlbumData& album) const {
    return std::ranges::find(claimedAlbum, album.albumIndex) != claimedAlbum.end();
}

void CollectionDataSave::ClaimAlbum(const CollectionAlbumData& album) {
    if (!IsClaimedAlbum(album)) claimedAlbum.push_back(album.albumIndex);
}

}  // namespace Qelv
