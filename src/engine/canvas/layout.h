#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Arranges nodes at the end of each frame while it is active. Inner layouts are measured first.
class Layout : public Component {
public:
    /// Lays out everything on and below `node` now, active or not, for code that must read the result at once.
    static void RebuildNow(Node& node);

protected:
    friend struct LayoutPass;
    /// Bottom up: may set its own node's size.
    virtual void Measure() {}
    /// Top down: places the children.
    virtual void Arrange() {}

    void OnEnable() override;
    void OnDisable() override;
};

/// Places its node's active children, which keep their own sizes. It moves a child only when that child's place
/// changes, so an animation of a placed child isn't fought.
class LayoutGroup : public Layout {
public:
    Insets padding;
    /// Where the children sit in the rectangle, as a point of it.
    Vec2 align = anchor::Centre;

    /// The room that the children and the padding take.
    virtual Vec2 ContentSize() const = 0;

protected:
    std::vector<Node*> Items() const;
    /// The rectangle that content of this size takes, from the node's bottom left corner.
    Rect ContentRect() const;
    void PlaceItem(Node& item, Vec2 bottomLeft);
    void OnEnable() override;

private:
    friend struct LayoutPass;
    struct Placed {
        Handle item;
        Vec2 position{};
    };
    std::vector<Placed> m_Placed, m_Placing;
};

enum class Axis { Horizontal, Vertical };

/// A row from left to right, or a column from top to bottom.
class StackLayout : public LayoutGroup {
public:
    explicit StackLayout(Axis axis, float spacing = 0) : axis(axis), spacing(spacing) {}

    Axis axis;
    float spacing;
    /// Gives every child the full width of a column, or the full height of a row.
    bool stretchAcross = false;

    Vec2 ContentSize() const override;

protected:
    void Arrange() override;
};

/// Cells of one size in rows. With 0 columns, as many as fit.
class GridLayout : public LayoutGroup {
public:
    GridLayout(Vec2 cellSize, int columns, Vec2 spacing = {})
        : cellSize(cellSize), spacing(spacing), columns(columns) {}

    Vec2 cellSize;
    Vec2 spacing;
    int columns;
    /// Aligns a short last row like the whole, instead of starting it at the left.
    bool alignLastRow = true;

    Vec2 ContentSize() const override;

protected:
    void Arrange() override;

private:
    int ColumnCount(int itemCount) const;
};

/// Sizes its node to the layout group or the text on it.
class SizeFitter : public Layout {
public:
    SizeFitter(bool fitWidth, bool fitHeight) : fitWidth(fitWidth), fitHeight(fitHeight) {}

    bool fitWidth, fitHeight;
    Vec2 minSize{};

protected:
    void Measure() override;
};

/// What a layout group should know about one child.
class LayoutElement : public Component {
public:
    /// The group leaves the child where it is and keeps no room for it.
    bool ignoreLayout = false;
    /// In a stack: this child's share of the room that the others leave.
    float flexible = 0;
};

}  // namespace engine
