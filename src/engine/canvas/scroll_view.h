#pragma once

#include "engine/animation/tween.h"
#include "engine/canvas/layout.h"
#include "engine/input/pointer.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"

namespace engine {

/// A window on a longer content node, along one axis, with inertia and soft ends. It makes its own clip, touch area
/// and content node; give the content its length, or a layout and a size fitter.
class ScrollView : public Component, public IDragHandler {
public:
    explicit ScrollView(Axis axis = Axis::Vertical);

    /// When above 0, it comes to rest on a multiple of this.
    float pageSize = 0;
    bool inertia = true;
    Signal<> onScrolled, onBeginDrag, onEndDrag;

    Node& Content() const { return m_Content; }
    /// How far it is scrolled from the top, or from the left.
    float Offset() const;
    float MaxOffset() const;
    float ViewLength() const;
    /// Clamped; stops any motion.
    void SetOffset(float offset);
    /// 0 at the top or left, 1 at the far end.
    float NormalizedOffset() const;
    void SetNormalizedOffset(float fraction) { SetOffset(fraction * MaxOffset()); }
    /// A drag ends it early, without completing.
    Tween ScrollTo(float offset, float seconds);
    void StopMovement();
    int Page() const;
    bool IsDragging() const { return m_IsDragging; }
    bool IsVertical() const { return m_Axis == Axis::Vertical; }

    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    float Along(Vec2 screenPoint) const;
    void MoveTo(float offset);
    void Coast(float seconds);

    Axis m_Axis;
    Ref<Node> m_Content;
    Tween m_Travel;
    float m_Velocity = 0;
    float m_GrabOffset = 0, m_GrabPoint = 0, m_LastOffset = 0;
    bool m_IsDragging = false;
};

class ListView;

/// The component at the top of a list cell.
class ListCell : public Component {
public:
    int dataIndex = -1;

private:
    friend class ListView;
    Template m_Source;
};

/// Tells a list what it shows.
class IListSource {
public:
    virtual ~IListSource() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    /// A filled cell, got from ListView::GetCellView.
    virtual ListCell* GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

/// A scroll view that keeps only the visible cells of a long list and uses them again as they scroll out.
/// Index 0 is at the top or left; with `reversed`, at the bottom or right.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    float spacing = 0, paddingStart = 0, paddingEnd = 0;
    /// How far beyond the view cells are kept.
    float lookAhead = 0;
    bool reversed = false;
    Signal<ListCell&> onCellShown, onCellRecycled;

    void SetSource(std::shared_ptr<IListSource> source);
    /// Asks the source for everything again, and scrolls to this fraction of the way down.
    void ReloadData(float normalizedOffset = 0);
    /// A recycled cell of this template as it was left, or a new one.
    ListCell& GetCellView(const Template& source);
    std::vector<Ref<ListCell>> VisibleCells() const;
    ListCell* CellAt(int dataIndex) const;
    /// The offset that brings the point `cellPoint` of a cell (0 top, 1 bottom) to the point `viewPoint` of the view.
    float OffsetOf(int dataIndex, float viewPoint = 0, float cellPoint = 0) const;
    /// At once when `seconds` is 0.
    void JumpTo(int dataIndex, float viewPoint = 0, float cellPoint = 0, float seconds = 0, Action onComplete = {});

private:
    struct Span {
        float start = 0, length = 0;
    };

    void LateUpdate() override;
    void RefreshCells();
    void ShowCell(int dataIndex);
    void Recycle(ListCell& cell);

    std::shared_ptr<IListSource> m_Source;
    std::vector<Span> m_Spans;
    std::vector<Ref<ListCell>> m_Visible, m_Spare;
};

}  // namespace engine
