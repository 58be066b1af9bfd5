#pragma once

#include "core/engine.h"
#include "engine/canvas/layout.h"

namespace Qelv::kit {

/// Scales its node down while it is wider than its parent, less a margin on each side.
class ShrinkToParent : public Layout {
public:
    explicit ShrinkToParent(float margin) : m_Margin(margin) {}

    /// When set, the node also grows or shrinks a little as the parent is taller or lower than this.
    float usualHeight = 0;

private:
    void Arrange() override;

    float m_Margin;
};

/// Sizes its node, keeping the shape, to leave none of its parent showing.
class CoverParent : public Layout {
public:
    explicit CoverParent(Vec2 shape) : m_Shape(shape) {}

private:
    void Arrange() override;

    Vec2 m_Shape;
};

bool IsRow(const Node& node);
/// How wide a child of this node may be, or 0 where the node takes its width from its children.
float InnerWidth(const Node& node);

}  // namespace Qelv::kit
