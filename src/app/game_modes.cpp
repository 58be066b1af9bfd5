#include "app/game_modes.h"

#include "modes/balloon/balloon_mode.h"
#include "modes/goods_sort/goods_sort_mode.h"

namespace Qelv {

std::span<const GameModeEntry> GameModes() {
    static const GameModeEntry kModes[] = {
        GoodsSortMode(), BalloonMode(),
        // TODO(tile-match): TileMatchMode(), and likewise good sort
    };
    return kModes;
}

}  // namespace Qelv
