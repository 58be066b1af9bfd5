/*
 * Builds the good-sort board in code: a world holding the group, its own camera, a backdrop, the
 * parent for the shelves and the special shelf. Ordinary shelves and items are not placed here;
 * their builders go into the settings as templates. The special shelf is built once, together with
 * the board, and shares its view, glow and collider setup with the ordinary ones.
 */
#include "modes/colour_sort/board/good_sort_scene.h"

#include "core/config/game_config.h"
#include "core/config/good_sort_config.h"
#include "core/core.h"
#include "engine/render/sprite_renderer.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "modes/colour_sort/board/good_sort_pieces.h"

namespace Qelv {
namespace {

constexpr int kBoardLayer = 11;
constexpr float kBoardDepth = -28;
/// Shows 7 columns and 8 rows of cells, with the in-level screen's bars above and below.
constexpr float kCameraSize = 11.6f;
constexpr Vec2 kShelfSize{1.34f, 1.8f};
constexpr Vec2 kItemSize{1.08f, 1.08f};
/// The part of a shelf that takes a dropped item's centre.
constexpr Vec2 kDropArea{1.3f, 1.7f};
// Drawing order from back to front: shelf 0, glow 1, item shadow 4, item 5, chain 8, padlock 9, ad
// icon 10. A held item is raised to 20 and so passes over the chain.
constexpr int kOrderShelf = 0, kOrderGlow = 1, kOrderChain = 8;

void AddShelfParts(GoodSortShelf& shelf, Node& node, Sprite look) {
    auto& view = node.AddChild("view").Add<SpriteRenderer>(look, kOrderShelf);
    view.size = kShelfSize;
    shelf.view = view;
    auto& glow = node.AddChild("glow").SetActive(false).Add<SpriteRenderer>(Sprite("good_sort_glow"), kOrderGlow);
    // Larger than the shelf, about 1.5 wide against 1.34, so the light shows around its edge.
    glow.size = kShelfSize * 1.12f;
    shelf.glow = glow;
    shelf.boxCollider = node.Add<BoxCollider2D>(kDropArea);
}

void BuildShelf(Node& node) {
    auto& shelf = node.Add<GoodSortShelf>();
    AddShelfParts(shelf, node, Sprite("good_sort_shelf_0"));
}

// The pictures hang on body while the collider sits on the root, so the lift's scale and the
// drag's lean don't alter the bounds that decide a drop.
void BuildItem(Node& node) {
    auto& item = node.Add<GoodSortItem>();
    Node& body = node.AddChild("body");
    item.body = body;
    auto& shadow = body.AddChild("shadow")
                       .SetLocalPosition({0.04f, -0.06f, 0.01f})
                       .Add<SpriteRenderer>(Sprite("good_sort_item_shadow"), 4);
    shadow.size = kItemSize * 1.04f;
    auto& view = body.AddChild("view").Add<SpriteRenderer>(Sprite("good_sort_item_0"), 5);
    view.size = kItemSize;
    item.view = view;
    item.boxCollider = node.Add<BoxCollider2D>(kItemSize);
}

GoodSortSpecialShelf& BuildSpecialShelf(Node& parent) {
    Node& node = parent.AddChild("specialShelf");
    auto& shelf = node.Add<GoodSortSpecialShelf>();
    AddShelfParts(shelf, node, Sprite("good_sort_shelf_special"));
    // Chain, padlock and ad icon share one node, so UnlockShelf hides them with a single switch.
    // The open padlock has its own node, off until then, because it falls and fades by itself.
    Node& chain = node.AddChild("transChain").SetLocalPosition({0, 0, -1.5f});
    auto& links = chain.AddChild("chain").Add<SpriteRenderer>(Sprite("good_sort_chain"), kOrderChain);
    links.size = kShelfSize * 1.04f;
    auto& lock = chain.AddChild("lock")
                     .SetLocalPosition({0, -0.1f, 0})
                     .Add<SpriteRenderer>(Sprite("shelf_padlock"), kOrderChain + 1);
    lock.size = {0.62f, 0.78f};
    auto& ad =
        chain.AddChild("ad").SetLocalPosition({0.36f, 0.5f, 0}).Add<SpriteRenderer>(Sprite("icon_ad"), kOrderChain + 2);
    ad.size = {0.5f, 0.5f};
    Node& unlock = node.AddChild("transUnlock").SetLocalPosition({0, 0, -1.5f}).SetActive(false);
    auto& open = unlock.AddChild("lock").Add<SpriteRenderer>(Sprite("shelf_padlock_open"), kOrderChain + 1);
    open.size = {0.62f, 0.78f};
    shelf.transChain = chain;
    shelf.transUnlock = unlock;
    return shelf;
}

}  // namespace

GoodSortGroup& BuildGoodSortBoard() {
    Node& world = Scene::Create("GoodSortWorld");
    Node& node = world.AddChild("GoodSortGroup").SetActive(false).SetLayer(kBoardLayer);
    auto& board = node.Add<GoodSortGroup>();
    auto& camera = node.AddChild("mainCamera").Add<Camera>();
    camera.node().SetLocalPosition({0, 0, -10});
    camera.depth = kBoardDepth;
    // Only bit 11 is set, a mask of 2048, so this camera draws no other layer.
    camera.layerMask = 1u << kBoardLayer;
    camera.orthographicSize = kCameraSize;
    board.mainCamera = camera;
    // Low enough that eight rows clear the progress bar, high enough that they clear the freeze button.
    board.offset = {0, 0.2f};
    auto& backdrop = node.AddChild("background")
                         .SetLocalPosition({0, 0, 5})
                         .Add<SpriteRenderer>(Sprite("good_sort_background"), -10);
    backdrop.size = {40, 60};
    board.shelvesParent = node.AddChild("shelvesParent");
    board.specialShelf = BuildSpecialShelf(node);
    return board;
}

// Needs goodSortConfig to be set already, since both templates are written through it.
void BindGoodSortTemplates(GameConfig& config) {
    config.goodSortConfig->shelfTemplate = Template("GoodSortShelf", BuildShelf);
    config.goodSortConfig->itemTemplate = Template("GoodSortItem", BuildItem);
}

}  // namespace Qelv
