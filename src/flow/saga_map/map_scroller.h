#pragma once

#include "core/base_behaviour.h"
#include "engine/canvas/scroll_view.h"

namespace Qelv {

namespace MapScroller {

/// One screenful of a long map. Cells are used again, so SetData must set everything.
class BaseMapBigItem : public ListCell {
public:
    /// What closes the map below its first cell, and above its last.
    Ref<Node> header, footer;

    /// The index counts from the bottom of the map.
    virtual void SetData(int scrollIndex) = 0;
    virtual void SetHeader(bool isActive) { header->SetActive(isActive); }
    virtual void SetFooter(bool isActive) { footer->SetActive(isActive); }
};

/// Feeds the list view on its node with the cells of a map that is climbed from the bottom.
class BaseMapScroller : public _BaseBehaviour, public IListSource {
public:
    static constexpr int DEFAULT_NUMBER_BIGITEM = 5;

    Template bigItemTemplate;
    bool isAutoInit = true;
    int numberBigItem = DEFAULT_NUMBER_BIGITEM;
    /// How much of the top of the view is covered by something else. A jump lands below that.
    float coveredTop = 0;

    ListView& Scroller() const { return node().Get<ListView>(); }

    virtual void InitScroller() { InitScroller(DEFAULT_NUMBER_BIGITEM, 0, 0); }
    virtual void InitScroller(int count, int jumpIndex, float offset);
    /// Brings the point `offset` of that cell (0 its top, 1 its bottom) to the top of the view.
    virtual void JumpToIndex(int trueIndex, float offset);

    int GetNumberOfCells(ListView&) override { return numberBigItem; }
    float GetCellViewSize(ListView&, int) override { return node().Size().y; }
    ListCell* GetCellView(ListView& list, int dataIndex, int cellIndex) override;

protected:
    void Start() override;
};

}  // namespace MapScroller

/// The saga map's list. It reaches up to the next milestone, and opens with the player's level near the middle.
class SagaMapScroller : public MapScroller::BaseMapScroller {
public:
    Vec2 standardFullSize{1080, 1920};

    using BaseMapScroller::InitScroller;
    void InitScroller() override;
    float GetCellViewSize(ListView&, int) override;
};

}  // namespace Qelv
