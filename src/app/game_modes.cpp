/*
 * The table is built on the first call and lasts until the program ends, so the returned span
 * stays valid for its holders.
 */
#include "app/game_modes.h"

#include "modes/balloon/balloon_mode.h"
#include "modes/colour_sort/colour_sort_mode.h"
#include "modes/goods_sort/goods_sort_mode.h"
#include "modes/tile_match/tile_match_mode.h"

namespace Qelv {

std::span<const GameModeEntry> GameModes() {
    static const GameModeEntry kModes[] = {
        GoodsSortMode(),
        TileMatchMode(),
        BalloonMode(),
        GoodSortMode(),
    };
    return kModes;
}

}  // namespace Qelv
