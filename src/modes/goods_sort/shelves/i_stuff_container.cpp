/*
 * Keeps the layered stock of one shelf as records in ItemsDatas and draws just the two frontmost
 * layers as views. InitItems cuts a list of kinds into layers; removals and changes look a record
 * up by value with FindSlot, edit it, and touch a view only where ViewAt has one. A record and its
 * view share one slot index, so both have to be cleared together. The last element of ItemsDatas
 * is the front layer, and RenderLayersTop pops it while it is empty and draws what comes forward.
 */
#include "modes/goods_sort/shelves/i_stuff_container.h"

#include <algorithm>

#include "core/core.h"
#include "core/scene/template_helper.h"
#include "core/utils/debug_x.h"
#include "modes/goods_sort/board/stuff_mode_group.h"

namespace Qelv {

bool IStuffContainer::IsClosed() const {
    return IsSoldOut && Game().isHaveSoldOut;
}

bool IStuffContainer::IsEmptyLayer(const GoodRecords& layer) {
    return std::ranges::all_of(layer, [](const GoodRecord& good) { return !good; });
}

void IStuffContainer::Discard(GoodViews& views) {
    for (const Ref<StuffItem>& view : views) TemplateHelper::Destroy(view);
    views.clear();
}

// Depth counts from the front, against the index: with 4 layers, depth 0 is index 3 and depth 1 is
// index 2. The vector is a copy, but its records are still the shared ones.
GoodRecords IStuffContainer::LayerAtDepth(std::size_t depth) const {
    return depth < ItemsDatas.size() ? ItemsDatas[ItemsDatas.size() - 1 - depth] : GoodRecords{};
}

GoodRecords IStuffContainer::Goods() const {
    GoodRecords goods;
    for (auto layer = ItemsDatas.rbegin(); layer != ItemsDatas.rend(); ++layer) {
        std::ranges::copy_if(*layer, std::back_inserter(goods), [](const GoodRecord& good) { return good != nullptr; });
    }
    return goods;
}

int IStuffContainer::NumberItemsOnStuff() const {
    return static_cast<int>(Goods().size());
}

bool IStuffContainer::HasGoodInFront() const {
    return IsHaveItem() && !IsEmptyLayer(ItemsDatas.back());
}

std::optional<IStuffContainer::Slot> IStuffContainer::FindSlot(const StuffItemVirtualData& good) const {
    for (std::size_t layer = 0; layer < ItemsDatas.size(); ++layer) {
        for (std::size_t index = 0; index < ItemsDatas[layer].size(); ++index) {
            if (ItemsDatas[layer][index] && *ItemsDatas[layer][index] == good) return Slot{layer, index};
        }
    }
    return std::nullopt;
}

Ref<StuffItem> IStuffContainer::ViewAt(Slot slot) const {
    // With 4 layers, layer 3 has depth 0 and its view in the front list, layer 2 has depth 1 and
    // its view in the list behind, and layer 1 has depth 2 and so no view.
    const std::size_t depth = ItemsDatas.size() - 1 - slot.layer;
    const GoodViews& views = depth == 0 ? m_itemLayerCurrent : m_itemLayerNext;
    return depth < 2 && slot.index < views.size() ? views[slot.index] : nullptr;
}

Vec3 IStuffContainer::SlotPosition(const StuffItemVirtualData& good) const {
    const std::optional<Slot> slot = FindSlot(good);
    return slot ? m_itemPositions.at(slot->index)->Position() : node().Position();
}

// --- Filling and drawing

void IStuffContainer::InitItems(const std::vector<int>& itemsIds) {
    InitItemIDs = itemsIds;
    ItemsDatas.clear();
    GoodRecords layer;
    for (const int kind : itemsIds) {
        layer.push_back(kind == 0 ? nullptr : std::make_shared<StuffItemVirtualData>(kind));
        if (layer.back()) layer.back()->parent = this;
        // Only a full layer is stored, so the list length must be a multiple of ITEM_PER_LAYER.
        // With 3 to a layer, 1 2 0 4 5 6 gives a back layer of 1, 2, empty and a front layer of 4,
        // 5, 6.
        if (std::ssize(layer) == ITEM_PER_LAYER()) ItemsDatas.push_back(std::exchange(layer, {}));
    }
    RenderLayersTop(true, false);
}

void IStuffContainer::RenderLayer(const GoodRecords& layerData, bool isActive, GoodViews& listItem,
                                  bool playDropEffect) {
    // Overwrites the old handles without destroying their views, so those must be gone or
    // discarded beforehand. Empty slots stay null to keep view and record at the same index.
    listItem.assign(layerData.size(), nullptr);
    for (std::size_t slot = 0; slot < layerData.size(); ++slot) {
        if (!layerData[slot]) continue;
        StuffItem& view = StuffMode::Board().GetNewStuffItem(layerData[slot]->idView);
        const Vec3 rise{0, isActive ? 0 : OFFSET_ITEM_BEHIND, 0};
        view.node().SetParent(m_itemsParent.Get());
        view.node().SetPosition(m_itemPositions.at(slot)->Position() + rise);
        view.InitData(*this, layerData[slot]);
        view.SetActive(isActive);
        if (playDropEffect) view.PlayComeForward();
        listItem[slot] = view;
    }
}

void IStuffContainer::RenderLayersTop(bool firstTime, bool skipLayerTop) {
    // Empty front layers are popped until a good shows or the stack runs out. skipLayerTop spares
    // an unchanged front from being drawn again, but a pop puts another layer in front, which then
    // has to be drawn regardless.
    while (IsHaveItem() && !HasGoodInFront()) {
        ItemsDatas.pop_back();
        skipLayerTop = false;
    }
    if (!skipLayerTop) RenderLayer(ItemsDatasCurrentLayer(), true, m_itemLayerCurrent, !firstTime);
    ReRenderNextLayer();
}

void IStuffContainer::ReRenderNextLayer() {
    // A layer that has come forward was drawn anew as the front, so its dimmed views are destroyed
    // here before the list is reused.
    Discard(m_itemLayerNext);
    RenderLayer(ItemsDatasNextLayer(), false, m_itemLayerNext, false);
}

void IStuffContainer::CheckNullLayer() {
    // The index runs from the front down to 0, so an erase never shifts a layer that is still to
    // be looked at.
    for (std::size_t layer = ItemsDatas.size(); layer-- > 0;) {
        // Drawing a new front drops the empty layers that come forward, so this one may be gone already.
        if (layer >= ItemsDatas.size() || !IsEmptyLayer(ItemsDatas[layer])) continue;
        DebugX::LogError(fmt::format("{} NULL LAYER {}", node().name, layer));
        const std::size_t depth = ItemsDatas.size() - 1 - layer;
        ItemsDatas.erase(ItemsDatas.begin() + static_cast<std::ptrdiff_t>(layer));
        if (depth == 1) DebugX::LogError(node().name + " NULL LAYER RENDER TOP");
        // At depth 1 the front is unchanged and only the layer behind needs drawing; deeper layers
        // have no views to update.
        if (depth < 2) RenderLayersTop(false, depth == 1);
    }
}

void IStuffContainer::SetSoldOut(bool isDelay) {
    if (std::exchange(IsSoldOut, true)) return;
    const Action showSign = [this] {
        soldOutObject->SetActive(true);
        tween::MoveLocalY(soldOutObject, 0, 0.35f);
    };
    if (isDelay) {
        tween::Delay(*this, 0.5f, showSign);
    } else {
        showSign();
    }
}

// --- Taking and changing goods

bool IStuffContainer::CheckEat(StuffItem& /*item*/, bool& isEatScore) {
    isEatScore = false;
    return false;
}

void IStuffContainer::RemoveItem(StuffItem& item, bool checkEatScore) {
    const auto view = std::ranges::find(m_itemLayerCurrent, &item, &Ref<StuffItem>::Get);
    if (view == m_itemLayerCurrent.end() || !IsHaveItem()) return;
    *view = nullptr;
    ItemsDatas.back().at(view - m_itemLayerCurrent.begin()) = nullptr;
    // Without checkEatScore an emptied layer stays, which StuffContainer::Take needs when a good
    // moves within its own shelf.
    if (checkEatScore && !HasGoodInFront()) RenderLayersTop(false, false);
    UpdateUIView();
}

void IStuffContainer::RemoveAt(Slot slot) {
    // The handle is copied first because RemoveItem clears the list entry, and the view is still
    // to be destroyed at the end.
    const Ref<StuffItem> view = ViewAt(slot);
    if (view && slot.layer + 1 == ItemsDatas.size()) {
        RemoveItem(*view, true);
    } else {
        if (view) m_itemLayerNext[slot.index] = nullptr;
        ItemsDatas[slot.layer][slot.index] = nullptr;
        UpdateUIView();
    }
    TemplateHelper::Destroy(view);
}

void IStuffContainer::RemoveItem(const StuffItemVirtualData& itemData) {
    const std::optional<Slot> slot = FindSlot(itemData);
    DebugX::LogAssertion(
        fmt::format("<color=green> Remove Item {}{}</color>{}", slot ? "" : "Error", itemData.idView, node().name));
    try {
        if (slot) RemoveAt(*slot);
    } catch (const std::exception& error) {
        DebugX::LogError(std::string("[Helper]") + error.what());
    }
}

void IStuffContainer::ChangeItem(const StuffItemVirtualData& itemData, int newID, bool /*checkEatScore*/) {
    DebugX::LogAssertion(
        fmt::format("<color=green>Change Item </color>{} from {} -> {}", node().name, itemData.idView, newID));
    const std::optional<Slot> slot = FindSlot(itemData);
    if (!slot) return;
    try {
        if (const Ref<StuffItem> view = ViewAt(*slot)) {
            view->ChangeViewID(newID);
            tween::Scale(view->node().SetLocalScale(0.8f), 1, 0.25f).SetEase(Ease::OutBack);
        }
        ItemsDatas[slot->layer][slot->index]->idView = newID;
        UpdateUIView();
    } catch (const std::exception& error) {
        DebugX::LogError(std::string("ERROR Exception ") + error.what());
    }
}

GoodRecord IStuffContainer::GetItemByID(int id, const GoodRecords& exceptionItems) {
    for (const GoodRecord& good : Goods()) {
        if (good->idView != id) continue;
        // The place is written before the exceptions are compared, so a good that is passed over
        // gets it refreshed too.
        good->pos = SlotPosition(*good);
        if (std::ranges::none_of(exceptionItems, [&](const GoodRecord& other) { return *other == *good; })) return good;
    }
    return nullptr;
}

bool IStuffContainer::GetItemByIDAndDestroy(int id, Vec3& pos) {
    const GoodRecord good = GetItemByID(id, {});
    // The place is copied out before the good is removed; without a match it is the zero vector.
    pos = good ? good->pos : Vec3{};
    if (good) RemoveAt(*FindSlot(*good));
    return good != nullptr;
}

void IStuffContainer::DebugItemData() const {
    std::string line = node().name + ":";
    for (const GoodRecord& good : Goods()) line += good->ToString() + ",";
    DebugX::LogAssertion(line);
}

}  // namespace Qelv
