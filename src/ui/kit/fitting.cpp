/*
 * Fits nodes to their parents by scale or by size, and works out the width a child may take, which
 * Label uses to choose between wrapping and growing.
 */
#include "ui/kit/fitting.h"

#include "ui/kit/theme.h"

namespace Qelv::kit {

void ShrinkToParent::Arrange() {
    const Vec2 parent = node().Parent()->Size();
    const float wanted = usualHeight > 0 ? std::clamp(parent.y / usualHeight, 0.8f, 1.3f) : 1;
    // The lower bounds of 1 keep a narrow parent from giving a negative scale and empty content
    // from dividing by zero.
    const float room = std::max(1.0f, parent.x - 2 * m_Margin);
    node().SetLocalScale(std::min(wanted, room / std::max(1.0f, node().Size().x)));
}

void CoverParent::Arrange() {
    const Vec2 scale = node().Parent()->Size() / m_Shape;
    // The larger ratio covers both sides: a 100 by 200 shape in a 300 by 400 parent becomes 300 by
    // 600.
    node().SetSize(m_Shape * std::max(scale.x, scale.y));
}

bool IsRow(const Node& node) {
    const auto* stack = node.Find<StackLayout>();
    return stack && stack->axis == Axis::Horizontal;
}

float InnerWidth(const Node& node) {
    const auto* fitter = node.Find<SizeFitter>();
    if (IsRow(node) || (fitter && fitter->fitWidth)) return 0;
    if (const auto* grid = node.Find<GridLayout>()) return grid->cellSize.x;

    // A node that stretches has no width until it is under a canvas.
    const float width = node.Size().x > 0 ? node.Size().x : theme::ContentWidth;
    const auto* group = node.Find<LayoutGroup>();
    return std::min(width - (group ? group->padding.left + group->padding.right : 0), theme::ContentWidth);
}

}  // namespace Qelv::kit
