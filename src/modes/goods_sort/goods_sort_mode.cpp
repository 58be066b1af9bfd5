/*
 * Puts goods sort together for the game. AddBoard builds the board and hands it to the game-play
 * group, and AddScreens adds the level screen and the popups under their parent nodes.
 * GoodsSortMode builds nothing itself: it returns these two functions, and the work is done when
 * the holder of the entry calls them.
 */
#include "modes/goods_sort/goods_sort_mode.h"

#include "modes/game_play_group.h"
#include "modes/goods_sort/board/board_scene.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/offers/popup_buy_more_item.h"
#include "modes/goods_sort/offers/popup_buy_shelf_empty.h"
#include "modes/goods_sort/offers/popup_buy_shelf_unlock.h"
#include "modes/goods_sort/offers/popup_out_of_slots.h"
#include "modes/goods_sort/offers/popup_out_of_time.h"
#include "modes/goods_sort/screens/popup_blind_level_tut.h"
#include "modes/goods_sort/screens/popup_exit_level.h"
#include "modes/goods_sort/screens/popup_play_stuff_sort.h"
#include "modes/goods_sort/screens/popup_unlock_item.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "ui/framework/ui_root.h"

namespace Qelv {
namespace {

void AddBoard(GamePlayGroup& gamePlay) {
    StuffModeGroup& board = BuildGoodsSortBoard();
    // Stored before the board locates itself, so that the game-play group already knows the board
    // by then.
    gamePlay.groupStuff = board;
    // It starts switched off, where the search for groups doesn't look.
    board.LocateGroup();
}

// A new popup of this mode needs its own line here, under popups rather than screens.
void AddScreens(Node& screens, Node& popups) {
    AddScreen<ScreenInGameStuffMode>(screens);
    AddScreen<PopupOutOfTime>(popups);
    AddScreen<PopupOutOfSlots>(popups);
    AddScreen<PopupBuyMoreItem>(popups);
    AddScreen<PopupBuyShelfEmpty>(popups);
    AddScreen<PopupBuyShelfUnlock>(popups);
    AddScreen<PopupBlindLevelTut>(popups);
    AddScreen<PopupPlayStuffSort>(popups);
    AddScreen<PopupExitLevel>(popups);
    AddScreen<PopupUnlockItem>(popups);
}

}  // namespace

GameModeEntry GoodsSortMode() {
    // Its cheats are the game's own: the level, the helpers, the gold.
    return {AddBoard, AddScreens};
}

}  // namespace Qelv
