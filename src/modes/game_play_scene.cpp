/*
 * Builds the gameplay root with its cameras, background and tile parent, then lets each mode add
 * its board. The order matters: the group's fields are filled and it is located before the first
 * addBoard receives it.
 */
#include "modes/game_play_scene.h"

#include "modes/game_play_group.h"

namespace Qelv {
namespace {

constexpr int kBackgroundLayer = 13;

/// The theme's picture, behind the tile-match board.
Image& AddBackground(Node& root) {
    constexpr float kCameraDepth = -50;
    Camera& camera = Canvas::CreateCamera("backgroundCamera", kCameraDepth, kBackgroundLayer);
    camera.node().SetParent(&root);
    Node& canvas = root.AddChild("backgroundCanvas");
    canvas.Add<Canvas>(camera);
    return canvas.AddChild("background").Stretch().Add<Image>();
}

}  // namespace

GamePlayGroup& BuildGamePlay(Camera& uiCamera, std::span<const GameModeEntry> modes) {
    Node& root = Scene::Create("GamePlayGroup").SetActive(false);
    auto& gamePlay = root.Add<GamePlayGroup>();
    gamePlay.uiCamera = uiCamera;
    gamePlay.mainCamera = root.AddChild("mainCamera").SetLocalPosition({0, 0, -20}).Add<Camera>();
    gamePlay.background = AddBackground(root);
    gamePlay.transTileParent = root.AddChild("transTileParent");
    // The span only refers to the entries, so their storage must outlive the group, which walks
    // them again in PutAwayBoards.
    gamePlay.modes = modes;
    // It starts switched off, where the search for groups doesn't look.
    gamePlay.LocateGroup();
    for (const GameModeEntry& mode : modes) mode.addBoard(gamePlay);
    return gamePlay;
}

}  // namespace Qelv
