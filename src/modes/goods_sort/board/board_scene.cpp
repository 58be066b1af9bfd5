#include "modes/goods_sort/board/board_scene.h"

#include "engine/render/painter.h"
#include "modes/goods_sort/board/board_effects.h"
#include "modes/goods_sort/board/stuff_empty_shelf_group.h"
#include "modes/goods_sort/board/stuff_group_scaler.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/board/stuff_moving_shelf_group.h"
#include "modes/goods_sort/board/world_parts.h"
#include "modes/goods_sort/levels/stuff_level_maker.h"
#include "modes/goods_sort/screens/stuff_tutorial.h"
#include "modes/hint_group.h"

namespace Qelv {
namespace {

using namespace StuffMode;

constexpr float kCameraDistance = 20;
/// Enough for the tallest window; the side walls cover the rest of a wide one.
constexpr Vec2 kWallSize{11.6f, 25.3f};

/// The frost is one pale tint between the rime along its sides, so that tint is drawn as plain colour: the frost lies
/// over the whole board for as long as the clock stands.
const bool kFrostHasFlatMiddle =
    (Painter::SetFlatPart("board_frost", {.part = {{0.12f, 0}, {0.88f, 1}}, .color = {156, 222, 255, 31}}), true);

/// Returns a node that stays in the middle of the view.
Node& AddCamera(StuffModeGroup& board) {
    Node& node = board.node().AddChild("mainCamera").SetLocalPosition({0, 0, -kCameraDistance});
    board.mainCamera = node.Add<Camera>();
    board.mainCamera->orthographicSize = 11.2f;
    board.scaler = node.Add<StuffGroupScaler>();
    board.scaler->stuffCamera = board.mainCamera;
    return node.AddChild("room").SetLocalPosition({0, 0, kCameraDistance});
}

void AddWalls(StuffModeGroup& board, Node& room) {
    board.m_wall = AddPicture(room, "theme_meadow_wall", order::Wall, {}, kWallSize);
    for (const float side : {-1.0f, 1.0f}) {
        constexpr Vec2 kSize{5.2f, kWallSize.y};
        Node& wall = AddPicture(room, "board_side_wall", order::SideWall, {side * 5.12f, 0}, kSize).node();
        wall.SetLocalScale({side, 1, 1});
        // Goods that have moved behind it can't be touched.
        wall.AddChild("touchBlocker").SetLocalPosition({kSize.x / 2 + 0.2f, 0, -5}).Add<BoxCollider2D>(kSize);
    }
    board.scaler->topEdge = AddPicture(room, "board_awning", order::SideWall).node();
}

void AddEffects(StuffModeGroup& board, Node& room) {
    auto& effects = board.node().Add<BoardEffects>();
    board.effects = effects;
    effects.m_onBoard = board.node().AddChild("effects");
    effects.m_frost = AddPicture(room, "board_frost", order::Highlight, {}, {10.7f, kWallSize.y});
    effects.Clear();

    Node& praise = board.node().AddChild("praise").SetActive(false);
    board.m_txt_combo = praise.AddChild("m_txt_combo").Add<SpriteRenderer>(Sprite(), order::Praise);
    board.m_txt_comboWords = AddLabel(praise, "", theme::Title.Tinted(theme::Gold), order::Praise + 1);
}

}  // namespace

StuffModeGroup& BuildGoodsSortBoard() {
    Node& node = Scene::Create("StuffModeGroup").SetActive(false);
    auto& board = node.Add<StuffModeGroup>();
    Node& room = AddCamera(board);
    AddWalls(board, room);
    board.objAllContainer = node.AddChild("objAllContainer");
    AddEffects(board, room);
    board.hintGroup = HintGroup::Create(node, order::Effect);
    board.stuffMovingShelfGroup = node.Add<StuffMovingShelfGroup>();
    board.stuffEmptyShelfGroup = node.Add<StuffEmptyShelfGroup>();
    board.levelMaker = node.Add<StuffLevelMaker>();
    board.m_stuffTut = StuffTutorial::Create(node);
    return board;
}

}  // namespace Qelv
