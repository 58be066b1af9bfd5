#pragma once

#include "modes/goods_sort/shelves/stuff_item.h"

namespace Qelv {

/// One view for each slot of a layer, empty where the slot is.
using GoodViews = std::vector<Ref<StuffItem>>;

/// What every shelf is: a stack of layers of goods, of which the front one is shown to be touched and the one behind
/// it dimmed. Layers run from the back to the front.
class IStuffContainer : public _BaseBehaviour {
public:
    static constexpr float OFFSET_ITEM_BEHIND = 0.1f;

    bool IsMovingShelf = false;
    /// Column and row; (0, 0) for a moving shelf.
    Vec2 PositionInBoard{};
    std::vector<GoodRecords> ItemsDatas;
    bool IsSoldOut = false;
    std::vector<int> InitItemIDs;
    /// Its drop area.
    Ref<BoxCollider2D> m_boxCollider;
    Ref<Node> m_itemsParent;
    /// The good of slot i stands at anchor i.
    std::vector<Ref<Node>> m_itemPositions;
    Ref<Node> soldOutObject;
    GoodViews m_itemLayerNext, m_itemLayerCurrent;

    virtual int ITEM_PER_LAYER() const { return 3; }
    virtual bool IsLock() const { return false; }
    /// Sold out, while that feature is on: it gives and takes no goods.
    bool IsClosed() const;
    const GoodViews& ItemLayerCurrent() const { return m_itemLayerCurrent; }
    const std::vector<Ref<Node>>& ItemPositions() const { return m_itemPositions; }
    /// Empty when there is no such layer.
    GoodRecords ItemsDatasCurrentLayer() const { return LayerAtDepth(0); }
    GoodRecords ItemsDatasNextLayer() const { return LayerAtDepth(1); }
    /// Counts layers, not goods.
    bool IsHaveItem() const { return !ItemsDatas.empty(); }
    int NumberItemsOnStuff() const;
    /// Every good, from the front layer backwards and from the first slot to the last.
    GoodRecords Goods() const;
    bool HasGoodInFront() const;
    /// Where the slot of this good is in the world; the shelf's own place when it doesn't hold it.
    Vec3 SlotPosition(const StuffItemVirtualData& good) const;

    /// Cuts the kinds into layers; 0 is an empty slot.
    virtual void InitItems(const std::vector<int>& itemsIds);
    virtual void RenderLayer(const GoodRecords& layerData, bool isActive, GoodViews& listItem, bool playDropEffect);
    virtual void RenderLayersTop(bool firstTime, bool skipLayerTop);
    void ReRenderNextLayer();

    /// Takes a front view off the shelf and leaves it to the caller. With `checkEatScore` an emptied layer goes.
    virtual void RemoveItem(StuffItem& item, bool checkEatScore);
    /// Removes a good wherever it is, with its view.
    virtual void RemoveItem(const StuffItemVirtualData& itemData);
    virtual void ChangeItem(const StuffItemVirtualData& itemData, int newID, bool checkEatScore);
    /// Offers a dropped good; true when the shelf takes it.
    virtual bool CheckEat(StuffItem& item, bool& isEatScore);
    /// Clears the front layer when it is three alike.
    virtual bool CheckEatScore() { return false; }
    /// The frontmost good of a kind that is not among the exceptions, or null. Its `pos` is written.
    virtual GoodRecord GetItemByID(int id, const GoodRecords& exceptionItems);
    /// Removes the frontmost good of a kind and tells where it stood.
    virtual bool GetItemByIDAndDestroy(int id, Vec3& pos);
    virtual void UpdateUIView() {}
    /// Drops the layers that hold no good.
    virtual void CheckNullLayer();
    virtual void SetSoldOut(bool isDelay);
    void DebugItemData() const;

protected:
    static bool IsEmptyLayer(const GoodRecords& layer);
    static void Discard(GoodViews& views);

private:
    struct Slot {
        std::size_t layer = 0, index = 0;
    };

    GoodRecords LayerAtDepth(std::size_t depth) const;
    std::optional<Slot> FindSlot(const StuffItemVirtualData& good) const;
    /// Empty for a good deeper than the two layers that show.
    Ref<StuffItem> ViewAt(Slot slot) const;
    void RemoveAt(Slot slot);
};

}  // namespace Qelv
