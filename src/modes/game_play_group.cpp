/*
 * Holds what the modes share in play: the screen that has the game, the cameras and the list of
 * modes. SetGameState records a screen and refreshes the cameras as well, so after a change of
 * gameMode they follow at the next such call or at a direct call of ActiveCameras.
 */
#include "modes/game_play_group.h"

#include "core/config/game_theme_config.h"
#include "core/core.h"
#include "core/level/level_in_play.h"
#include "ui/framework/screen_ui.h"

namespace Qelv {

void GamePlayGroup::LocateGroup() {
    Pool::Set(this);
    Pool::SetAs<IPlayRoot>(*this);
}

void GamePlayGroup::SetGameState(Ref<ScreenUI> screen) {
    GameState = screen;
    ActiveCameras();
}

void GamePlayGroup::ActiveCameras() {
    if (mainCamera) mainCamera->node().SetActive(Game().gameMode == GameMode::TripleTile);
    if (LevelInPlay* level = Pool::Find<LevelInPlay>()) level->ActiveCamera(level->PlaysMode(Game().gameMode));
    if (groupBalloon) groupBalloon->ActiveCamera(groupBalloon->PlaysMode(Game().gameMode));
    // The good-sort board shows in its own mode and goes for goods sort; the other modes leave it as it is.
    const GameMode mode = Game().gameMode;
    if (groupGoodSort && (mode == GameMode::GoodSort || mode == GameMode::Stuff)) {
        groupGoodSort->ActiveCamera(groupGoodSort->PlaysMode(mode));
    }
}

void GamePlayGroup::PutAwayBoards() {
    for (const GameModeEntry& mode : modes) {
        if (mode.putAway) mode.putAway();
    }
}

Node& GamePlayGroup::BoardNode(LevelInPlay& board) {
    // A board must also be a Component: LevelInPlay is cast across to it, and the cast throws
    // std::bad_cast for one that isn't.
    return dynamic_cast<Component&>(board).node();
}

bool GamePlayGroup::IsWin() const {
    if (!GameState) return false;
    const std::string screen = GameState->TypeName();
    // Compared by type name, so renaming either screen class without changing these strings would
    // make IsWin false with no compile error.
    return screen == "ScreenLevelWin" || screen == "ScreenLevelWinDailyChallenge";
}

void GamePlayGroup::ClearBoard() {
    // The tiles are only switched off and stay children of transTileParent.
    for (Node& tile : transTileParent->Children()) tile.SetActive(false);
}

void GamePlayGroup::SetTheme(int level) {
    background->sprite = Config().gameThemeConfig->GetCurrentBackground(level);
}

void GamePlayGroup::SetBoardPosition(Vec3 pos) {
    transTileParent->SetPosition(pos);
}

void GamePlayGroup::SetFinishPlay() {
    RaiseEvent(EventList::GamePlay::LEVEL_WIN);
}

}  // namespace Qelv
