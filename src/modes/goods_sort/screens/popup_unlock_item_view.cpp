/*
 * Builds the overlay for unlocked goods and the template from which PopupUnlockItem::Show clones
 * each icon into the grid.
 */
#include "modes/goods_sort/screens/popup_unlock_item.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

// Scales good and glow alike, so that they keep fitting each other. A good of 112 by 160 becomes
// 190.4 by 272, which fits a cell of 300.
constexpr float kZoom = 1.7f;
constexpr Vec2 kGoodSize = Vec2{112, 160} * kZoom;
/// A glow is baked this much larger than its good.
constexpr Vec2 kGlowMargin = Vec2{48, 48} * kZoom;
constexpr Vec2 kCellSize{300, 300};

void BuildItem(Node& node) {
    const auto cell = kit::Box(node).Size(kCellSize);
    auto& item = cell.Add<UnlockItem>();
    // The glow is added before the good so that it lies behind it.
    item.imgOutline = cell.Picture("", kGoodSize + kGlowMargin);
    item.imgIcon = cell.Picture("", kGoodSize);
}

}  // namespace

void BuildView(PopupUnlockItem& popup) {
    const auto overlay = kit::Overlay(popup, "New goods!");
    const auto stage = overlay.Column();
    stage.Rays(1000).At(anchor::Centre);
    popup.parentItems = stage.Grid(kCellSize, 2);
    stage.Sparkles({760, 620}).At(anchor::Centre);
    popup.templateItem = Template("UnlockItem", BuildItem);
    overlay.Label("Look out for them on the shelves.", theme::Message);
    popup.btnNext = overlay.Button("btnNext", theme::Green, "Next");
}

}  // namespace Qelv
