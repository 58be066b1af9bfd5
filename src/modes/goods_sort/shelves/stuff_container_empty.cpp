/*
 * Sells the slots of a shelf one by one. A press on a slot's button opens the purchase popup,
 * while UnlockEmptySlot hides the button, records the slot and tells the board. m_unlockPos holds
 * the bought slots in order of purchase, and both IsSlotOpen and IsFullTop judge by it.
 */
#include "modes/goods_sort/shelves/stuff_container_empty.h"

#include <algorithm>

#include "modes/goods_sort/board/board_effects.h"
#include "modes/goods_sort/board/stuff_empty_shelf_group.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/offers/popup_buy_shelf_empty.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

void StuffContainerEmpty::Start() {
    StuffContainer::Start();
    for (int slot = 0; slot < std::ssize(m_btns_UnlockEmpty); ++slot) {
        // The slot is captured by value, because the loop variable is gone by the time of a press.
        m_btns_UnlockEmpty[slot]->onClick.Add(*this, [this, slot] {
            if (CanBuy()) UI().popups->PopupBuyShelfEmpty().Show(*this, slot);
        });
    }
}

void StuffContainerEmpty::InitEmpty() {
    for (const Button& button : m_btns_UnlockEmpty) button.node().SetActive(true);
    m_unlockPos.clear();
}

void StuffContainerEmpty::UnlockEmptySlot(int slotIndex) {
    Log::Error(fmt::format("Unlock Slot {}", slotIndex));
    Node& button = m_btns_UnlockEmpty.at(slotIndex)->node().SetActive(false);
    if (!IsSlotOpen(slotIndex)) m_unlockPos.push_back(slotIndex);
    ++StuffMode::Board().stuffEmptyShelfGroup->UnlockTime;
    StuffMode::Board().effects->ShowMatch(button.Position());
}

bool StuffContainerEmpty::IsSlotOpen(int slot) const {
    return std::ranges::find(m_unlockPos, slot) != m_unlockPos.end();
}

// Measures goods against bought slots, not all slots: with two bought, two goods fill it, and with
// none bought it already counts as full.
bool StuffContainerEmpty::IsFullTop() const {
    const auto goods = std::ranges::count_if(m_itemLayerCurrent, [](const auto& view) { return view != nullptr; });
    return goods == CurrentUnlockNumber();
}

}  // namespace Qelv
