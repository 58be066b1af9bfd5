#include "modes/tile_match/tile_match_mode.h"

#include "core/config/game_config.h"
#include "core/core.h"
#include "modes/game_play_group.h"
#include "modes/tile_match/debug/tile_match_cheats.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "modes/tile_match/screens/popup_confirm_quit.h"
#include "modes/tile_match/screens/popup_continue_return_tiles.h"
#include "modes/tile_match/screens/popup_hidden_tiles_tut.h"
#include "modes/tile_match/screens/popup_unlock_helper.h"
#include "modes/tile_match/screens/screen_in_game.h"
#include "ui/framework/ui_group.h"
#include "ui/framework/ui_root.h"
#include "ui/sound/sound_config.h"
#include "ui/sound/sound_controller.h"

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

bool AnswerEvent(std::string_view gameEvent, const EventParam&) {
    if (gameEvent != EventList::GamePlay::REVIVE_GAME) return false;
    // The lose screen's advert has paid: the lost level goes on.
    Shared::GamePlay().SetGameState(Shared::UI().FindScreen<ScreenInGame>());
    Shared::SoundController().PlaySound(Shared::Config().soundConfig->revive);
    Pool::Require<TileMatchGroup>().Revive();
    return true;
}

}  // namespace

GameModeEntry TileMatchMode() {
    return {
        .addBoard = AddBoard, .addScreens = AddScreens, .addCheats = AddTileMatchCheats, .answerEvent = AnswerEvent};
}

}  // namespace Qelv
