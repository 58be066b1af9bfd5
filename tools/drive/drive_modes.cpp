#include "mode_drive.h"
#include "modes/goods_sort/drive/goods_sort_drive.h"

namespace Qelv {

std::span<ModeDrive* const> DriveModes() {
    static ModeDrive* const kModes[] = {
        &GoodsSortDrive(),
        // TODO(tile-match): &TileMatchDrive(), and likewise balloon, good sort
    };
    return kModes;
}

}  // namespace Qelv
