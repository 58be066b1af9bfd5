#pragma once

#include "core/base_behaviour.h"
#include "ui/framework/ui_doors.h"

namespace Qelv {

class ScreenUI;
class StuffModeGroup;
namespace MatchBalloon {
class GroupBalloon;
}

/// The root of gameplay for every mode. It refers to the boards, switches their cameras, and records which screen
/// holds the game, from which the rest of the game learns whether a level was won. Its node is off while another
/// board than tile match plays, so the other boards are not its children.
class GamePlayGroup : public _BaseBehaviour, public IGroup, public IPlayRoot {
public:
    Ref<Qelv::StuffModeGroup> groupStuff;
    Ref<MatchBalloon::GroupBalloon> groupBalloon;
    // TODO(good-sort): groupGoodSort
    // TODO(tile-match): the tiles, tray, return area, undo history, hint wand and the views over them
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
    /// Whether a win screen holds the game at this moment.
    bool IsWin() const override;

    /// Of the tile-match board: every tile left on it is iced (true for an empty board), and the tiles not yet
    /// cleared.
    bool IsAllLock() const;
    int TileCount() const;
    int BoardTileCount() const;
    /// Continues a lost tile-match level.
    void Revive();

    void ClearBoard();
    void SetTheme(int level);
    void SetBoardPosition(Vec3 pos);
    void SetFinishPlay();
};

}  // namespace Qelv
