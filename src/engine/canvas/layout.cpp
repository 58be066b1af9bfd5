/*
 * Sizes and places nodes in two sweeps over a list of layouts: Measure from the deepest up, so
 * that parents see finished child sizes, then Arrange from the top down, so that children get
 * their room from a settled parent. Enabled layouts add themselves to a list shared through
 * RunLocal, which Run puts in order of depth before using it. Groups measure themselves with
 * ContentSize, which a SizeFitter on the same node also reads, and set positions through
 * PlaceItem, which remembers the last ones.
 */
#include "engine/canvas/layout.h"

#include <algorithm>

#include "engine/base/run_local.h"
#include "engine/canvas/layout_pass.h"
#include "engine/canvas/text.h"

namespace engine {
namespace {

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

Vec2 TotalOf(Insets padding) {
    return {padding.left + padding.right, padding.bottom + padding.top};
}

float FlexibleOf(const Node& item) {
    const auto* element = item.Find<LayoutElement>();
    return element ? element->flexible : 0;
}

/// The length of `count` cells with gaps between them.
float Span(int count, float cell, float gap) {
    // Three cells of 10 with gaps of 2 take 3 * 12 - 2 = 34. Stacks pass a cell of 0 to get the
    // gaps alone. Without the test, no cells would give a negative length.
    return count > 0 ? static_cast<float>(count) * (cell + gap) - gap : 0;
}

}  // namespace

void LayoutPass::FitCanvases() {
    auto& roots = RunLocal<LayoutPass>().roots;
    std::erase(roots, nullptr);
    for (Canvas& canvas : roots) canvas.Fit();
}

void LayoutPass::Run() {
    FitCanvases();
    LayoutPass& pass = RunLocal<LayoutPass>();
    // A wrapped text knows its height only once it has been given its width, so new layouts go round twice.
    if (std::exchange(pass.hasNewLayouts, false)) {
        // OnEnable appends at the end whatever the depth, and Apply needs parents first. The flag
        // is cleared before the layouts run, so one that is enabled by them is sorted in on the
        // next Run.
        std::ranges::stable_sort(pass.active, {}, [](const Ref<Layout>& layout) { return DepthOf(layout->node()); });
        Apply(pass.active);
    }
    Apply(pass.active);
}

void LayoutPass::Apply(const std::vector<Ref<Layout>>& layouts) {
    // Run passes the live list, which OnDisable can shorten in mid-sweep, so the index is checked
    // again on the way down.
    for (std::size_t i = layouts.size(); i-- > 0;) Guard("layout", [&] { layouts.at(i)->Measure(); });
    for (std::size_t i = 0; i < layouts.size(); ++i) Guard("layout", [&] { layouts[i]->Arrange(); });
    for (Layout& layout : layouts) {
        if (auto* group = dynamic_cast<LayoutGroup*>(&layout)) {
            // The new record replaces the old one whole, so children that were not placed this
            // time are forgotten.
            group->m_Placed.swap(group->m_Placing);
            group->m_Placing.clear();
        }
    }
}

void Layout::RebuildNow(Node& node) {
    auto layouts = node.FindAllBelow<Layout>(Search::IncludeInactive);
    std::erase_if(layouts, [](const Ref<Layout>& layout) { return !layout->IsEnabled(); });
    LayoutPass::Apply(layouts);
    // The second round measures with the widths that the first one handed out, as wrapped texts
    // need.
    LayoutPass::Apply(layouts);
}

void Layout::OnEnable() {
    RunLocal<LayoutPass>().active.emplace_back(this);
    RunLocal<LayoutPass>().hasNewLayouts = true;
}

void Layout::OnDisable() {
    std::erase(RunLocal<LayoutPass>().active, static_cast<const Layout*>(this));
}

void LayoutGroup::OnEnable() {
    Layout::OnEnable();
    // With no remembered places, the next Arrange sets each child's position again, even if it
    // would be the same as before.
    m_Placed.clear();
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items;
    items.reserve(node().ChildList().size());
    for (const auto& child : node().ChildList()) {
        if (!child->ActiveSelf()) continue;
        const auto* element = child->Find<LayoutElement>();
        if (!element || !element->ignoreLayout) items.push_back(child.get());
    }
    return items;
}

Rect LayoutGroup::ContentRect() const {
    const Vec2 size = ContentSize();
    // ContentSize includes the padding. In a node 100 wide, content of 60 with 5 of padding on
    // each side and an align of 0.5 starts at 40 * 0.5 + 5 = 25 and ends at 75. Content that is
    // too large gives a negative rest, so the overflow is shared out by `align` too.
    const Vec2 min = (node().Size() - size) * align + Vec2(padding.left, padding.bottom);
    return {min, min + size - TotalOf(padding)};
}

void LayoutGroup::PlaceItem(Node& item, Vec2 bottomLeft) {
    const Vec2 anchorPoint = Vec2(item.LocalPosition()) - item.AnchoredPosition();
    const Vec2 position = node().LocalRect().min + bottomLeft + item.Size() * item.Pivot() - anchorPoint;
    // The new place is compared with the last one given, not with where the child is now, which an
    // animation may have changed. An unchanged child keeps its old record, so that tiny shifts add
    // up and are acted on once they reach 0.01.
    const auto last = std::ranges::find(m_Placed, item.GetHandle(), &Placed::item);
    const bool isUnchanged = last != m_Placed.end() && glm::length(last->position - position) < 0.01f;
    if (!isUnchanged) item.SetAnchoredPosition(position);
    m_Placing.push_back({item.GetHandle(), isUnchanged ? last->position : position});
}

Vec2 StackLayout::ContentSize() const {
    const int along = axis == Axis::Horizontal ? 0 : 1, across = 1 - along;
    const std::vector<Node*> items = Items();
    Vec2 size{};
    size[along] = Span(static_cast<int>(items.size()), 0, spacing);
    for (const Node* item : items) {
        size[along] += item->Size()[along];
        size[across] = std::max(size[across], item->Size()[across]);
    }
    return size + TotalOf(padding);
}

void StackLayout::Arrange() {
    const int along = axis == Axis::Horizontal ? 0 : 1, across = 1 - along;
    const std::vector<Node*> items = Items();
    const Vec2 room = node().Size() - TotalOf(padding);
    // Flexible children divide what the gaps and the fixed children leave. With a room of 300,
    // three children, a spacing of 10 and one fixed child of 80, 200 is spare; shares of 1 and 3
    // get 50 and 150. If nothing is left they get a length of 0.
    float spare = room[along] - Span(static_cast<int>(items.size()), 0, spacing), shares = 0;
    for (const Node* item : items) {
        const float share = FlexibleOf(*item);
        shares += share;
        if (share <= 0) spare -= item->Size()[along];
    }
    for (Node* item : items) {
        Vec2 size = item->Size();
        if (stretchAcross) size[across] = room[across];
        if (shares > 0 && FlexibleOf(*item) > 0) size[along] = std::max(spare, 0.0f) * FlexibleOf(*item) / shares;
        item->SetSize(size);
    }

    // Taken only after the sizes are set, because ContentSize adds up the children's present
    // sizes.
    const Rect content = ContentRect();
    float used = 0;
    for (Node* item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = content.min + (content.Size() - size) * align;
        // Columns run down from the top while y grows upwards. With the top at 100, a spacing of 5
        // and heights of 30 and 20, the bottoms are at 70 and 45.
        corner[along] = axis == Axis::Horizontal ? content.min.x + used : content.max.y - used - size.y;
        PlaceItem(*item, corner);
        used += size[along] + spacing;
    }
}

int GridLayout::ColumnCount(int itemCount) const {
    // The last cell needs no gap after it, so one gap is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3 columns.
    const int fitting = FloorToInt((node().Size().x - TotalOf(padding).x + spacing.x) / (cellSize.x + spacing.x));
    // At least 1, because the callers divide by it. An empty grid therefore still measures one
    // cell wide, but has no height.
    return std::max(std::min(columns > 0 ? columns : fitting, itemCount), 1);
}

Vec2 GridLayout::ContentSize() const {
    const int count = static_cast<int>(Items().size()), perRow = ColumnCount(count);
    const int rows = (count + perRow - 1) / perRow;
    return Vec2(Span(perRow, cellSize.x, spacing.x), Span(rows, cellSize.y, spacing.y)) + TotalOf(padding);
}

void GridLayout::Arrange() {
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size()), perRow = ColumnCount(count);
    const Rect content = ContentRect();
    for (int i = 0; i < count; ++i) {
        // Seven items in rows of 3 leave 2 places missing in the last row; a centred grid shifts
        // that row by 2 * 0.5 = 1 cell. Full rows have none missing.
        const int row = i / perRow, missing = alignLastRow ? std::max((row + 1) * perRow - count, 0) : 0;
        const Vec2 cell = Vec2(static_cast<float>(i % perRow) + static_cast<float>(missing) * align.x, -row);
        items[i]->SetSize(cellSize);
        PlaceItem(*items[i], Vec2(content.min.x, content.max.y - cellSize.y) + cell * (cellSize + spacing));
    }
}

void SizeFitter::Measure() {
    Vec2 wanted = minSize;
    if (const auto* group = node().Find<LayoutGroup>()) {
        // A group wins over a text on the same node. Its children have been measured by now, as
        // they come later in the list.
        wanted = glm::max(wanted, group->ContentSize());
    } else if (const auto* text = node().Find<Text>()) {
        wanted = glm::max(wanted, text->PreferredSize());
    }
    const Vec2 size = node().Size();
    node().SetSize({fitWidth ? wanted.x : size.x, fitHeight ? wanted.y : size.y});
}

}  // namespace engine
