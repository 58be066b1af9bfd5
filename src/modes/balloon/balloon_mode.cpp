#include "modes/balloon/balloon_mode.h"

#include "core/core.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/leaderboard/fake_leaderboard_data.h"
#include "modes/balloon/board/balloon_scene.h"
#include "modes/balloon/board/group_balloon.h"
#include "modes/balloon/screens/popup_continue_balloon.h"
#include "modes/balloon/screens/popup_play_balloon.h"
#include "modes/balloon/screens/screen_in_game_balloon.h"
#include "modes/balloon/screens/screen_level_win_balloon.h"
#include "modes/game_play_group.h"
#include "services/hub/services_controller.h"
#include "tracking/side_mode_events.h"
#include "ui/effects/confetti_group.h"
#include "ui/framework/ui_group.h"
#include "ui/framework/ui_root.h"

namespace Qelv {
namespace {

using namespace MatchBalloon;
namespace Events = EventList::GamePlay;

constexpr float kEndDelay = 0.5f;
/// The gold of a win: a fifth of it for a level won before.
constexpr int kGoldMin = 60, kGoldMax = 100, kRepeatDivisor = 5;

GroupBalloon& Board() {
    return dynamic_cast<GroupBalloon&>(*Shared::GamePlay().groupBalloon);
}

/// Records which screen holds the game.
template <class Screen>
void SetState() {
    Shared::GamePlay().SetGameState(Shared::UI().FindScreen<Screen>());
}

/// The level comes from the start popup, or with the event from whoever starts one without it.
void OnNewSpecialLevel(const EventParam& param) {
    if (const auto level = param.p0.AsInt()) Pool::Require<PopupPlayBalloon>().SetBalloonLevel(*level);
    GamePlayGroup& gamePlay = Shared::GamePlay();
    GroupBalloon& board = Board();
    Shared::Game().gameMode = GameMode::Balloon;
    SetState<ScreenInGameBalloon>();
    board.SetGameState(Shared::UI().FindScreen<ScreenInGameBalloon>());
    // The goods-sort board would show under the balloons.
    GamePlayGroup::BoardNode(*gamePlay.groupStuff).SetActive(false);
    board.SetNewLevel(Pool::Require<PopupPlayBalloon>().BalloonLevel());
    Pool::Require<ScreenInGameBalloon>().StartLevel();
}

/// The end of a level for the dashboards. Only a first win brings a trophy, and the total is the weekly board's after
/// it was credited.
void ReportGameOver(bool isWin) {
    const bool isFirstWin = isWin && Shared::Game().isWinBalloonFirstTime;
    const auto* leaderboard = Controllers::Find<FakeLeaderboard::FakeLeaderboardController>();
    Shared::Services().PushEvent(TrackingEvent::BalloonModeGameOver{
        .result = isWin, .star = isFirstWin ? 1 : 0, .totalStar = leaderboard ? leaderboard->Trophies() : 0});
}

/// Stops the clock and the board. False when the level was closed already, so that it closes once.
bool StopLevel() {
    GroupBalloon& board = Board();
    if (!board.MarkClosed()) return false;
    board.ActiveCamera(false);
    Pool::Require<ScreenInGameBalloon>().Stop();
    board.PauseGame();
    Shared::Game().SetTimeEndLevel();
    return true;
}

void OnWinBalloon() {
    SetState<ScreenLevelWinBalloon>();
    if (!StopLevel()) return;
    Game& game = Shared::Game();
    PlayerSecret& player = Shared::PlayerData();
    GroupBalloon& board = Board();
    const int level = board.BalloonLevel();
    game.isWinBalloonFirstTime =
        std::ranges::find(player.listCompleteBalloonLevel, level) == player.listCompleteBalloonLevel.end();
    RaiseEventDelay(kEndDelay, Events::SHOW_LEVEL_WIN_BALLOON);
    if (game.isHaveEndGameReward) {
        game.goldReward = Random::Range(kGoldMin, kGoldMax);
        board.HasWon = !game.isWinBalloonFirstTime;
        if (board.HasWon) {
            game.goldReward /= kRepeatDivisor;
        } else {
            ++player.currentHammer;
        }
        // Credited with the win, in the same write, so that no end of the game before the win screen loses it.
        player.AddGold(game.goldReward);
    }
    player.CompleteBalloonLevel(level);
    // A first win brings the weekly board a trophy, saved with the win; the win screen shows it.
    auto* leaderboard = Controllers::Find<FakeLeaderboard::FakeLeaderboardController>();
    if (game.isWinBalloonFirstTime && leaderboard && leaderboard->dataSave &&
        leaderboard->dataSave->AddStar(GameType::Balloon, false)) {
        leaderboard->dataSave->AddStar(1);
    }
    ReportGameOver(true);
    RaiseEvent(EventList::SAVE_DATA);
    Pool::Get<ConfettiGroup>().ShowConfetti();
}

void OnLoseBalloon() {
    SetState<ScreenLevelLoseBalloon>();
    if (!StopLevel()) return;
    RaiseEventDelay(kEndDelay, Events::SHOW_LEVEL_LOSE_BALLOON);
    ReportGameOver(false);
    RaiseEvent(EventList::SAVE_DATA);
}

bool AnswerEvent(std::string_view gameEvent, const EventParam& param) {
    if (gameEvent == Events::NEW_GAME_BALLOON) {
        OnNewSpecialLevel(param);
    } else if (gameEvent == Events::LEVEL_WIN_BALLOON) {
        OnWinBalloon();
    } else if (gameEvent == Events::LEVEL_LOSE_BALLOON) {
        OnLoseBalloon();
    } else {
        return false;
    }
    return true;
}

void PutAway() {
    if (Shared::GamePlay().groupBalloon) Board().PutAway();
}

void AddBoard(GamePlayGroup& gamePlay) {
    GroupBalloon& board = BuildBalloonBoard();
    gamePlay.groupBalloon = board;
    // It starts switched off, where the search for groups doesn't look.
    board.LocateGroup();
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
    return {.addBoard = AddBoard, .addScreens = AddScreens, .answerEvent = AnswerEvent, .putAway = PutAway};
}

}  // namespace Qelv
