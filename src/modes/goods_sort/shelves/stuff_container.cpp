/*
 * Takes dropped goods into the front layer of a shelf and clears a full set of equal ones.
 * CheckEat picks a slot, Take moves the good there in both records and views, and CheckEatScore
 * then looks for a set. A clear is spread over time: m_isClearing goes up, the goods leave one
 * after another, and FinishClear pops the layer, draws the next and reports to the board. While
 * the flag is up the shelf takes no drops and starts no second clear. The remaining methods set
 * the shelf's looks, count goods and write logs.
 */
#include "modes/goods_sort/shelves/stuff_container.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/core.h"
#include "core/scene/template_helper.h"
#include "core/utils/debug_x.h"
#include "engine/render/sprite_renderer.h"
#include "modes/goods_sort/board/board_effects.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"

namespace Qelv {

// --- Drops

bool StuffContainer::IsFullTop() const {
    return !m_itemLayerCurrent.empty() &&
           std::ranges::all_of(m_itemLayerCurrent, [](const auto& view) { return view != nullptr; });
}

int StuffContainer::GetNumberItemByID(int id) const {
    return static_cast<int>(std::ranges::count(Goods(), id, &StuffItemVirtualData::idView));
}

bool StuffContainer::IsIntersect(const BoxCollider2D& box1, const BoxCollider2D& box2) {
    return box2.Bounds().Contains(box1.Bounds().Centre());
}

bool StuffContainer::CheckEat(StuffItem& item, bool& isEatScore) {
    isEatScore = false;
    if (!TakesDrops()) return false;
    if (!m_boxCollider->IsTouching(item.Collider()) || !IsIntersect(item.Collider(), m_boxCollider)) return false;
    const std::optional<int> slot = NearestFreeSlot(item);
    if (!slot) return false;
    Take(item, *slot);
    isEatScore = CheckEatScore();
    return true;
}

std::optional<int> StuffContainer::NearestFreeSlot(const StuffItem& item) const {
    std::optional<int> nearest;
    float shortest = 0;
    for (int slot = 0; slot < std::ssize(m_itemPositions); ++slot) {
        // The good's own slot counts as free, so it can be put back where it stood. A slot beyond
        // the view list is free too, since that list is empty on a shelf without layers.
        const StuffItem* standing = slot < std::ssize(m_itemLayerCurrent) ? m_itemLayerCurrent[slot].Get() : nullptr;
        if (!IsSlotOpen(slot) || (standing && standing != &item)) continue;
        const float distance = glm::distance(Vec2(m_itemPositions[slot]->Position()), Vec2(item.node().Position()));
        if (nearest && distance >= shortest) continue;
        nearest = slot;
        shortest = distance;
    }
    return nearest;
}

void StuffContainer::Take(StuffItem& item, int slot) {
    // From another shelf, an emptied front layer goes at once. Within this shelf it has to stay: a
    // lone good moved from slot 0 to slot 2 would otherwise lose its layer and land in the one
    // behind.
    item.Parent->RemoveItem(item, item.Parent != this);
    item.node().SetParent(m_itemsParent.Get());
    item.InitData(*this);
    item.MoveToSlot(m_itemsParent->ToLocal(m_itemPositions.at(slot)->Position()));

    // An emptied shelf has neither a layer nor view entries, so both get ITEM_PER_LAYER empty
    // places before the slot is written.
    if (!IsHaveItem()) ItemsDatas.emplace_back(ITEM_PER_LAYER());
    m_itemLayerCurrent.resize(ITEM_PER_LAYER());
    ItemsDatas.back().at(slot) = item.ItemData;
    m_itemLayerCurrent.at(slot) = item;
}

// --- Clears

bool StuffContainer::HasSetInFront() const {
    if (m_isClearing || std::ssize(m_itemLayerCurrent) != ITEM_PER_LAYER()) return false;
    // An empty first slot ends the test at once, so front() is never dereferenced when null. Kinds
    // 5, 5, 5 make a set; 5, 5 and an empty slot don't.
    return std::ranges::all_of(m_itemLayerCurrent, [&](const Ref<StuffItem>& view) {
        return view && view->ItemData->idView == m_itemLayerCurrent.front()->ItemData->idView;
    });
}

bool StuffContainer::CheckEatScore() {
    Qelv::StuffModeGroup& level = StuffMode::Board();
    if (!HasSetInFront()) {
        level.CheckOutOfSlot();
        return false;
    }
    m_isClearing = true;
    level.OnClearStarted();
    level.OnPreEatScore();
    for (int order = 0; order < ITEM_PER_LAYER(); ++order) {
        PlayGoodLeaving(m_itemLayerCurrent[order], order, level.m_goldEarn);
    }
    Node& flash = level.effects->Show(Config().stuffModeConfig->templateClearEffect, node().Position(), kClearSeconds);
    flash.SetParent(&node());
    level.CheckPopupMidgameSegment();
    // With three goods the last is destroyed after 0.2 + 0.15 = 0.35 seconds, before the layer is
    // popped and the view list overwritten at 0.5.
    level.Later(kClearSeconds, [this] { FinishClear(); });
    if (Game().isHaveSoldOut) level.CheckSoldOutAll(this, true, true);
    return true;
}

void StuffContainer::PlayGoodLeaving(StuffItem& item, int order, int goldBefore) {
    const bool isWheelGood = item.IsLuckyWheelItem();
    const float start = 0.1f * static_cast<float>(order);
    item.Collider().SetEnabled(false);
    item.SetLayerOrder(StuffModeConfig::SPRITE_SORTING_ORDER_WIN);
    item.SetOutlineGlow(true, false);
    if (!isWheelGood) {
        Sequence(item)
            .AppendInterval(start)
            .Append(tween::Scale(item, 1.2f, 0.1f).SetEase(Config().stuffModeConfig->eatScaleEase))
            .Append(tween::Scale(item, 0.7f, 0.05f));
    }

    // With one gold to a set, only the middle good sends a coin.
    const bool isOneCoin = Game().isHaveEndgameRewardBalance;
    Qelv::StuffModeGroup& level = StuffMode::Board();
    // With 40 gold before and 2 for each good, the three goods carry the totals 42, 44 and 46; in
    // the one-coin case the total is 41.
    const int goldShown = goldBefore + (isOneCoin ? 1 : level.GoldEarnperItem() * (order + 1));
    level.Later(start + 0.15f, [=, &level, view = Ref(item)] {
        const Vec3 feet = view->node().Position();
        level.effects->ShowMatch(feet + Vec3{0, 0.5f, 0});
        if (!isOneCoin || order == 1) {
            level.effects->SendCoin(feet + Vec3{0, 0.8f, 0}, {.waits = 0.2f, .flies = 0.5f, .swellsAt = 0.4f},
                                    goldShown);
        }
        if (isWheelGood) view->SpawnLuckyWheelEffect();
        TemplateHelper::Destroy(view);
        BoardEffects::PlayClearFeedback(40);
    });
}

void StuffContainer::FinishClear() {
    m_isClearing = false;
    // The cleared records are still in the layer, so RenderLayersTop wouldn't drop it as empty; it
    // has to be popped first.
    if (IsHaveItem()) ItemsDatas.pop_back();
    RenderLayersTop(false, false);
    StuffMode::Board().OnClearFinished(*this);
}

// --- Looks

void StuffContainer::SetViewSide(int size) {
    // Column 0 gets the side body as drawn, 1 the middle body, and other values the side body
    // mirrored.
    m_view->sprite = size == 1 ? m_sprNormal : m_sprSide;
    m_view->node().SetLocalScale({size == 0 || size == 1 ? 1 : -1, 1, 1});
    ActiveGlow(false);
    m_obj_movingShelf_horizontal->SetActive(false);
    m_obj_movingShelf_vertical->SetActive(false);
}

void StuffContainer::SetMovingShelf(MOVE_DIRECT moveDirect) {
    using enum MOVE_DIRECT;
    const bool isInRow = moveDirect == ROW_L_R || moveDirect == ROW_R_L;
    m_view->node().SetActive(false);
    m_obj_movingShelf_horizontal->SetActive(isInRow);
    m_obj_movingShelf_vertical->SetActive(!isInRow);
    // The arrows are drawn pointing right and up.
    const Vec3 flip{moveDirect == COL_UP_DOWN ? 180 : 0, moveDirect == ROW_R_L ? 180 : 0, 0};
    // A half turn about x points an up arrow down, and one about y points a right arrow left. Both
    // looks get the same turn, as only one of them is shown.
    for (Node& arrow : m_obj_arrows) arrow.SetLocalEuler(flip);
}

void StuffContainer::ActiveGlow(bool isActive) {
    m_objGlowEffect->node().SetActive(isActive);
}

void StuffContainer::CheckGlow(bool isParent) {
    ActiveGlow(true);
    // With isParent even a full shelf stays yellow, in line with NearestFreeSlot, which lets a
    // good return to its own slot.
    m_objGlowEffect->color = isParent || !IsFullTop() ? StuffMode::kSignalYellow : Color{1, 0, 0, 1};
}

// --- For developers

void StuffContainer::TestFullTop() const {
    DebugX::LogError(fmt::format("{}", IsFullTop()));
    if (m_itemLayerCurrent.empty()) DebugX::LogError("Null Top");
    for (const Ref<StuffItem>& view : m_itemLayerCurrent) {
        if (view) DebugX::LogError(std::to_string(view->ItemData->idView));
    }
}

void StuffContainer::DebugItems() const {
    for (const Ref<StuffItem>& view : m_itemLayerCurrent) DebugX::LogError(view ? view->ItemData->ToString() : "null");
}

void StuffContainer::DebugItemsData() const {
    // Layers are logged from the back to the front, the reverse of Goods, and empty slots are kept
    // as null.
    for (const GoodRecords& layer : ItemsDatas) {
        std::vector<std::string> texts;
        for (const GoodRecord& good : layer) texts.push_back(good ? good->ToString() : "null");
        DebugX::LogError(fmt::format("{}", fmt::join(texts, ",")));
    }
}

}  // namespace Qelv
