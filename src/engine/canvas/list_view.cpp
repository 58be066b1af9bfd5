/*
 * Shows a long list with cells only for the data in or near the view. ReloadData asks the source
 * for the lengths and lays out one span per data index, which also gives the content its length.
 * From then on RefreshCells compares the spans with the offset, sends cells that left to m_Spare
 * and asks the source to fill new ones, which it takes from there through GetCellView. A shown
 * cell is in m_Visible, sorted by data index; a spare one is inactive and waits in m_Spare.
 */
#include <algorithm>

#include "engine/canvas/scroll_view.h"

namespace engine {

void ListView::SetSource(std::shared_ptr<IListSource> source) {
    m_Source = std::move(source);
    ReloadData();
}

void ListView::ReloadData(float normalizedOffset) {
    // m_Visible is emptied first, so handlers of onCellRecycled no longer find the old cells in
    // it.
    for (ListCell& cell : std::exchange(m_Visible, {})) Recycle(cell);
    const int count = m_Source ? std::max(m_Source->GetNumberOfCells(*this), 0) : 0;
    m_Spans.assign(count, {});
    float end = paddingStart;
    for (int place = 0; place < count; ++place) {
        // `place` counts from the top or left. Reversed, with 3 cells, place 0 holds index 2 and
        // index 0 comes last, while m_Spans is still looked up by data index.
        const int index = reversed ? count - 1 - place : place;
        m_Spans[index] = {end + (place > 0 ? spacing : 0), m_Source->GetCellViewSize(*this, index)};
        end = m_Spans[index].start + m_Spans[index].length;
    }
    Content().SetSizeDelta(IsVertical() ? Vec2(0, end + paddingEnd) : Vec2(end + paddingEnd, 0));
    // The content must have its new length by now, since the fraction is turned into an offset
    // through MaxOffset.
    SetNormalizedOffset(normalizedOffset);
    RefreshCells();
}

ListCell& ListView::GetCellView(const Template& source) {
    const auto spare = std::ranges::find_if(m_Spare, [&](const ListCell& cell) { return cell.m_Source == source; });
    ListCell& cell = spare != m_Spare.end() ? **spare : source.Instantiate(&Content()).Get<ListCell>();
    if (spare != m_Spare.end()) m_Spare.erase(spare);
    // Marks which template the cell came from, so that it is only used again for the same one.
    cell.m_Source = source;
    cell.node().SetActive(true);
    return cell;
}

std::vector<Ref<ListCell>> ListView::VisibleCells() const {
    return m_Visible;
}

ListCell* ListView::CellAt(int dataIndex) const {
    const auto found =
        std::ranges::find_if(m_Visible, [&](const ListCell& cell) { return cell.dataIndex == dataIndex; });
    return found == m_Visible.end() ? nullptr : found->Get();
}

float ListView::OffsetOf(int dataIndex, float viewPoint, float cellPoint) const {
    if (m_Spans.empty()) return 0;
    const Span& span = m_Spans[std::clamp<std::ptrdiff_t>(dataIndex, 0, std::ssize(m_Spans) - 1)];
    // A cell at 500 of length 100, centred in a view of 300 (both points 0.5), gives 500 + 50 -
    // 150 = 400.
    return std::clamp(span.start + span.length * cellPoint - ViewLength() * viewPoint, 0.0f, MaxOffset());
}

void ListView::JumpTo(int dataIndex, float viewPoint, float cellPoint, float seconds, Action onComplete) {
    const float offset = OffsetOf(dataIndex, viewPoint, cellPoint);
    const auto arrive = [this, onComplete = std::move(onComplete)] {
        // The cells are brought up to date before the callback, which can then find the target
        // with CellAt.
        RefreshCells();
        Invoke(onComplete);
    };
    if (seconds > 0) {
        ScrollTo(offset, seconds).OnComplete(arrive);
    } else {
        SetOffset(offset);
        arrive();
    }
}

void ListView::LateUpdate() {
    // The base moves the content first, so the cells match this frame's offset.
    ScrollView::LateUpdate();
    RefreshCells();
}

void ListView::RefreshCells() {
    const float from = Offset() - lookAhead, to = Offset() + ViewLength() + lookAhead;
    const auto isInView = [&](int index) {
        return m_Spans.at(index).start < to && m_Spans[index].start + m_Spans[index].length > from;
    };
    // VisibleCells returns a copy, which lets the loop erase from m_Visible. Leaving cells are
    // recycled before new ones are shown, so they can be used again in the same pass.
    for (ListCell& cell : VisibleCells()) {
        if (isInView(cell.dataIndex)) continue;
        std::erase(m_Visible, static_cast<const ListCell*>(&cell));
        Recycle(cell);
    }
    for (int index = 0; index < std::ssize(m_Spans); ++index) {
        if (isInView(index) && !CellAt(index)) ShowCell(index);
    }
}

void ListView::ShowCell(int dataIndex) {
    const Span span = m_Spans.at(dataIndex);
    ListCell* cell = m_Source->GetCellView(*this, dataIndex, dataIndex);
    // A source that returns null leaves a gap, and is asked again at the next refresh while the
    // index is in view.
    if (!cell) return;
    cell->dataIndex = dataIndex;
    Node& view = cell->node();
    view.SetAnchors(Content().AnchorMin(), Content().AnchorMax());
    if (IsVertical()) {
        // The position is that of the pivot, counted down from the top: a start of 55, a length of
        // 40 and a pivot of 0.5 give -75.
        view.SetSizeDelta({0, span.length}).SetAnchoredPosition({0, -span.start - span.length * (1 - view.Pivot().y)});
    } else {
        view.SetSizeDelta({span.length, 0}).SetAnchoredPosition({span.start + span.length * view.Pivot().x, 0});
    }
    // Cells stay in the order of their data, so that overlapping ones always overlap the same way.
    const auto next =
        std::ranges::find_if(m_Visible, [&](const ListCell& other) { return other.dataIndex > dataIndex; });
    m_Visible.emplace(next, cell);
    for (ListCell& visible : m_Visible) visible.node().SetAsLastSibling();
    onCellShown(*cell);
}

void ListView::Recycle(ListCell& cell) {
    // Handlers run while the cell is still active. Callers take it out of m_Visible beforehand.
    onCellRecycled(cell);
    cell.node().SetActive(false);
    m_Spare.emplace_back(cell);
}

}  // namespace engine
