#include "modes/colour_sort/colour_sort_mode.h"

#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "modes/colour_sort/board/good_sort_scene.h"
#include "modes/colour_sort/screens/screen_in_game_good_sort.h"
#include "modes/game_play_group.h"
#include "ui/framework/ui_group.h"
#include "ui/framework/ui_root.h"

namespace Qelv {
namespace {

namespace Events = EventList::GamePlay;

void PutAway();

/// Starts the level of that calendar day, which becomes the chosen one. With no level for it, the board is left as it
/// was.
void OnNewGameGoodSort(int month, int day) {
    ChosenDay& chosen = ChosenDay::Current();
    chosen.choosingMonth = month;
    chosen.choosingDay = day;
    Game& game = Shared::Game();
    game.gameMode = GameMode::GoodSort;
    GamePlayGroup& gamePlay = Shared::GamePlay();
    gamePlay.SetGameState(Shared::UI().FindScreen<ScreenInGameGoodSort>());
    // An abandoned tile-match level leaves these set, and the win screen would take this level for it.
    gamePlay.hasWon = gamePlay.isTutorialLevel = game.isTutorial = false;
    for (const GameModeEntry& mode : gamePlay.modes) {
        if (mode.putAway && mode.putAway != PutAway) mode.putAway();
    }
    if (gamePlay.groupStuff) GamePlayGroup::BoardNode(*gamePlay.groupStuff).SetActive(false);
    GoodSortGroup& board = GoodSortBoard();
    gamePlay.idLevelTracking = board.TrackingId();
    game.SetTimeStartLevel();
    board.SetNewLevel(month, day);
    gamePlay.ActiveCameras();
    gamePlay.SetActive(false);
}

bool AnswerEvent(std::string_view gameEvent, const EventParam& param) {
    if (gameEvent != Events::GOOD_SORT_NEW_GAME) return false;
    const auto month = param.p0.AsInt(), day = param.p1.AsInt();
    if (month && day) OnNewGameGoodSort(*month, *day);
    return true;
}

/// The game goes home or to another mode's level: the board holds still out of sight.
void PutAway() {
    if (auto* board = Pool::Find<GoodSortGroup>(); board && board->node().ActiveSelf()) {
        board->PauseGame();
        board->DisableGroup();
    }
}

void AddBoard(GamePlayGroup& gamePlay) {
    GoodSortGroup& board = BuildGoodSortBoard();
    gamePlay.groupGoodSort = board;
    // It starts switched off, where the search for groups doesn't look.
    board.LocateGroup();
}

void AddScreens(Node& screens, Node& /*popups*/) {
    AddScreen<ScreenInGameGoodSort>(screens);
}

}  // namespace

GameModeEntry GoodSortMode() {
    return {.addBoard = AddBoard, .addScreens = AddScreens, .answerEvent = AnswerEvent, .putAway = PutAway};
}

}  // namespace Qelv
