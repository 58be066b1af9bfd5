/*
 * Describes the tile-match mode as one GameModeEntry of three functions, which build the board,
 * add the screen with its popups and add the cheats. TileMatchMode() calls none of them; it only
 * hands them over.
 */
#include "modes/tile_match/tile_match_mode.h"

#include "modes/game_play_group.h"
#include "modes/tile_match/debug/tile_match_cheats.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "modes/tile_match/screens/popup_confirm_quit.h"
#include "modes/tile_match/screens/popup_continue_return_tiles.h"
#include "modes/tile_match/screens/popup_hidden_tiles_tut.h"
#include "modes/tile_match/screens/popup_unlock_helper.h"
#include "modes/tile_match/screens/screen_in_game.h"
#include "ui/framework/ui_root.h"

namespace Qelv {
namespace {

void AddBoard(GamePlayGroup& gamePlay) {
    BuildTileMatchBoard(gamePlay);
}

void AddScreens(Node& screens, Node& popups) {
    AddScreen<ScreenInGame>(screens);
    AddScreen<PopupContinueReturnTiles>(popups);
    AddScreen<PopupUnlockHelper>(popups);
    AddScreen<PopupHiddenTilesTut>(popups);
    AddScreen<PopupConfirmQuit>(popups);
}

}  // namespace

GameModeEntry TileMatchMode() {
    // Matched by position, so the order must follow the members of GameModeEntry.
    return {AddBoard, AddScreens, AddTileMatchCheats};
}

}  // namespace Qelv
