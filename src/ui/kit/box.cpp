/*
 * Implements the building blocks of views: calls that change a box and return it, and containers
 * that add a child node. The central concern is who decides a node's size and place: its parent's
 * layout, its own SizeFitter or the caller. Placing by hand takes the node out of the layout, and
 * fixing a length stops the fitter on that axis, so that neither overrides the caller later.
 */
#include "ui/kit/box.h"

#include "engine/canvas/scroll_view.h"
#include "ui/kit/fitting.h"
#include "ui/kit/motion.h"

namespace Qelv::kit {
namespace {

void LeaveLayout(Node& node) {
    // Without a layout on the parent there is nothing to leave, so no LayoutElement is added.
    if (node.Parent() && node.Parent()->Find<LayoutGroup>()) node.GetOrAdd<LayoutElement>().ignoreLayout = true;
}

void StopFitting(Node& node, bool width, bool height) {
    if (auto* fitter = node.Find<SizeFitter>()) {
        // Can only turn fitting off: an axis that is not named keeps its setting.
        fitter->fitWidth = fitter->fitWidth && !width;
        fitter->fitHeight = fitter->fitHeight && !height;
    }
}

Widget<ScrollParts> MakeScroll(const Box& parent, Vec2 size, Axis axis) {
    const Box view = parent.Group("scroll", size);
    const Box content(view.Add<ScrollView>(axis).Content());
    const bool isVertical = axis == Axis::Vertical;
    auto& stack = content.Add<StackLayout>(axis, theme::Gap);
    stack.align = isVertical ? anchor::Top : anchor::Left;
    stack.padding = isVertical ? Insets{.bottom = theme::Gap, .top = theme::Gap} : Insets{};
    // Fits the content along the scrolling axis only, so it gets longer with each child.
    content.Add<SizeFitter>(!isVertical, isVertical);
    return {view, {content}};
}

}  // namespace

std::string Coloured(std::string_view kind, const theme::Colour& colour) {
    return fmt::format("{}_{}", kind, colour.name);
}

void Recolour(NodeArg widget, const theme::Colour& colour) {
    Sprite& sprite = widget->Get<Image>().sprite;
    // Keeps the name up to its first underscore: "button_green" in red becomes "button_red". A
    // name without one is taken whole as the kind.
    sprite = Sprite(Coloured(sprite.Name().substr(0, sprite.Name().find('_')), colour));
    for (Text& text : widget->FindAllBelow<Text>(Search::IncludeInactive)) {
        text.style.outlineColor = text.style.shadowColor = colour.edge;
    }
}

Box Box::Named(std::string name) const {
    node().name = std::move(name);
    return *this;
}

Box Box::At(Vec2 anchorPoint, Vec2 offset) const {
    // Read before the anchors change, because the size of a stretched node depends on them.
    // Setting it again lets a filled box keep its size.
    const Vec2 size = node().Size();
    LeaveLayout(node());
    node().SetAnchors(anchorPoint, anchorPoint).SetSize(size).SetAnchoredPosition(offset);
    return *this;
}

Box Box::Dock(Vec2 anchorPoint, Vec2 offset) const {
    // The pivot must be set first, as At() then places the box by that point.
    node().SetPivot(anchorPoint);
    return At(anchorPoint, offset);
}

Box Box::Fill(Insets insets) const {
    LeaveLayout(node());
    StopFitting(node(), true, true);
    node().Stretch(insets);
    return *this;
}

Box Box::Size(float width, float height) const {
    // Only the lengths that are given stop fitting, so Size(204, 0) fixes the width and lets the
    // height go on following the content.
    StopFitting(node(), width > 0, height > 0);
    const Vec2 size = node().Size();
    node().SetSize({width > 0 ? width : size.x, height > 0 ? height : size.y});
    return *this;
}

Box Box::Grow() const {
    // Needs a parent, whose direction decides which length is handed over to the layout.
    const bool isInRow = IsRow(*node().Parent());
    StopFitting(node(), isInRow, !isInRow);
    node().GetOrAdd<LayoutElement>().flexible = 1;
    return *this;
}

Box Box::Hidden() const {
    node().SetActive(false);
    return *this;
}

Box Box::Tint(Color color) const {
    Get<Drawable>().color = color;
    return *this;
}

Box Box::Tappable(std::string name) const {
    const Vec2 size = node().Size();
    // Half of what is missing goes to each side: a box 20 short of TouchSize gets 10 more left and
    // right. A box that is large enough gets 0. The size is read now, so set it before this call.
    const auto lack = [](float length) { return std::max(0.0f, theme::TouchSize - length) / 2; };
    const Box area = Group("touchArea").Fill({-lack(size.x), -lack(size.y), -lack(size.x), -lack(size.y)});
    // Invisible, but it catches the presses that fall outside the picture.
    area.Add<Image>(Sprite(), Color::Clear()).raycastTarget = true;
    Add<engine::Button>();
    Add<PressLook>();
    return Named(std::move(name));
}

Box Box::Pulsing() const {
    Add<Pulse>(1.0f, 1.06f, 1.2f);
    return *this;
}

Box Box::Padding(Insets padding) const {
    node().Get<LayoutGroup>().padding = padding;
    return *this;
}

Box Box::Align(Vec2 point) const {
    node().Get<LayoutGroup>().align = point;
    return *this;
}

Box Box::Backed(std::string_view picture) const {
    node().GetOrAdd<Image>().sprite = Sprite(picture);
    return *this;
}

Box Box::Group(std::string name, Vec2 size) const {
    const Box group(node().AddChild(std::move(name)));
    return size == Vec2{} ? group.Fill() : group.Size(size);
}

Box Box::Column(float gap) const {
    const float width = InnerWidth(node());
    const Box column(node().AddChild("column").SetSize({width, 0}));
    column.Add<StackLayout>(Axis::Vertical, gap);
    // If this box has no known width the column fits its children; otherwise it keeps the inner
    // width and fits only its height.
    column.Add<SizeFitter>(width == 0, true);
    return column;
}

Box Box::Row(float gap) const {
    const Box row(node().AddChild("row"));
    row.Add<StackLayout>(Axis::Horizontal, gap);
    row.Add<SizeFitter>(true, true);
    return row;
}

Box Box::Grid(Vec2 cellSize, int columns, Vec2 gap) const {
    const Box grid(node().AddChild("grid").SetSize({InnerWidth(node()), 0}));
    grid.Add<GridLayout>(cellSize, columns, gap);
    grid.Add<SizeFitter>(false, true).fitWidth = grid->Size().x == 0;
    return grid;
}

Box Box::Inset() const {
    return Column(theme::SmallGap).Named("inset").Backed("inset").Padding(Insets::All(theme::Gap));
}

Box Box::Panel() const {
    // Builds on Inset and swaps the picture: Backed reuses the Image that is there, so no second
    // one is added.
    return Inset().Named("panel").Backed("panel");
}

Box Box::Plate(const theme::Colour& colour) const {
    return Inset().Named("plate").Backed(Coloured("plate", colour));
}

Widget<ScrollParts> Box::Scroll(Vec2 size) const {
    return MakeScroll(*this, size, Axis::Vertical);
}

Widget<ScrollParts> Box::SideScroll(Vec2 size) const {
    return MakeScroll(*this, size, Axis::Horizontal);
}

Box Box::Space(float length) const {
    // Takes up length along the direction of this container and nothing across it.
    return Box(node().AddChild("space").SetSize(IsRow(node()) ? Vec2{length, 0} : Vec2{0, length}));
}

}  // namespace Qelv::kit
