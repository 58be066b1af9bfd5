#pragma once

#include <span>

#include "core/base_behaviour.h"
#include "core/level/level_in_play.h"
#include "modes/game_mode_entry.h"
#include "ui/framework/ui_doors.h"

namespace Qelv {

class ScreenUI;

/// The root of gameplay for every mode. It refers to the boards, switches their cameras, and records which screen
/// holds the game, from which the rest of the game learns whether a level was won. Its node is off while another
/// board than tile match plays, so the other boards are not its children.
class GamePlayGroup : public _BaseBehaviour, public IGroup, public IPlayRoot {
public:
    /// The boards of goods sort and balloon match, as the rest of the game knows them.
    Ref<LevelInPlay> groupStuff;
    Ref<LevelInPlay> groupBalloon;
    /// The modes of the game, which built their boards beside this root.
    std::span<const GameModeEntry> modes;
    Ref<LevelInPlay> groupGoodSort;
    // Tile match keeps its tiles, tray, return area, undo history and hint in its own board, TileMatchGroup.
    Ref<Image> background;
    Ref<ScreenUI> GameState;
    Ref<Camera> mainCamera, uiCamera;
    Ref<Node> transTileParent;

    bool isPlaying = false;
    int lastLevel = 0;
    bool isTutorialPlay = false;
    bool isTutorialLevel = false;
    int idLevelTracking = 0;
    bool hasWon = false;
    int MoveCount = 0;
    /// Whether the last level was won when it was closed. Unlike IsWin it doesn't change when a popup comes or goes.
    bool isClosedLevelWon = false;

    void LocateGroup() override;

    void SetGameState(Ref<ScreenUI> screen) override;
    ScreenUI* GameStateScreen() const override { return GameState.Get(); }
    bool IsTutorialLevel() const override { return isTutorialLevel; }
    bool IsTutorialPlay() const override { return isTutorialPlay; }
    bool IsClosedLevelWon() const override { return isClosedLevelWon; }
    /// Switches on the cameras of the current mode, and the others off.
    void ActiveCameras();
    /// Each mode puts its board away, as the game goes home or to a level of another mode.
    void PutAwayBoards();
    /// A board is a component of its own node.
    static Node& BoardNode(LevelInPlay& board);
    /// Whether a win screen holds the game at this moment.
    bool IsWin() const override;

    void ClearBoard();
    void SetTheme(int level);
    void SetBoardPosition(Vec3 pos);
    void SetFinishPlay();
};

}  // namespace Qelv
