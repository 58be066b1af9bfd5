#include "modes/balloon/balloon_mode.h"

#include "modes/balloon/board/balloon_scene.h"
#include "modes/balloon/board/group_balloon.h"
#include "modes/balloon/screens/popup_continue_balloon.h"
#include "modes/balloon/screens/popup_play_balloon.h"
#include "modes/balloon/screens/screen_in_game_balloon.h"
#include "modes/balloon/screens/screen_level_win_balloon.h"
#include "modes/game_play_group.h"
#include "ui/framework/ui_root.h"

namespace Qelv {
namespace {

using namespace MatchBalloon;

void AddBoard(GamePlayGroup& gamePlay) {
    gamePlay.groupBalloon = BuildBalloonBoard();
    // It starts switched off, where the search for groups doesn't look.
    gamePlay.groupBalloon->LocateGroup();
}

void AddScreens(Node& screens, Node& popups) {
    AddScreen<ScreenInGameBalloon>(screens);
    AddScreen<ScreenLevelWinBalloon>(screens);
    AddScreen<ScreenLevelLoseBalloon>(screens);
    AddScreen<PopupPlayBalloon>(popups);
    AddScreen<PopupContinueBalloon>(popups);
}

}  // namespace

GameModeEntry BalloonMode() {
    return {AddBoard, AddScreens};
}

}  // namespace Qelv
