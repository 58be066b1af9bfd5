/*
 * Lists the drive objects of the game's modes in a static array, so the span that DriveModes
 * returns stays valid after the call.
 */
#include "mode_drive.h"
#include "modes/balloon/drive/balloon_drive.h"
#include "modes/colour_sort/drive/good_sort_drive.h"
#include "modes/goods_sort/drive/goods_sort_drive.h"
#include "modes/tile_match/drive/tile_match_bot.h"

namespace Qelv {

std::span<ModeDrive* const> DriveModes() {
    static ModeDrive* const kModes[] = {
        &GoodsSortDrive(),
        &TileMatchDrive(),
        &BalloonDrive(),
        &GoodSortDrive(),
    };
    return kModes;
}

}  // namespace Qelv
