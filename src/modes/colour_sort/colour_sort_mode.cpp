#include "modes/colour_sort/colour_sort_mode.h"

#include "modes/colour_sort/board/good_sort_group.h"
#include "modes/colour_sort/board/good_sort_scene.h"
#include "modes/colour_sort/screens/screen_in_game_good_sort.h"
#include "modes/game_play_group.h"
#include "ui/framework/ui_root.h"

namespace Qelv {
namespace {

void AddBoard(GamePlayGroup& gamePlay) {
    gamePlay.groupGoodSort = BuildGoodSortBoard();
    // It starts switched off, where the search for groups doesn't look.
    gamePlay.groupGoodSort->LocateGroup();
}

void AddScreens(Node& screens, Node& /*popups*/) {
    AddScreen<ScreenInGameGoodSort>(screens);
}

}  // namespace

GameModeEntry GoodSortMode() {
    return {AddBoard, AddScreens};
}

}  // namespace Qelv
