/*
 * Sells one slot of an empty shelf: it remembers the shelf and the slot, and unlocks that slot
 * once gold or an ad has paid for it.
 */
#include "modes/goods_sort/offers/popup_buy_shelf_empty.h"

#include "modes/goods_sort/shelves/stuff_container_empty.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"

namespace Qelv {

void PopupBuyShelfEmpty::Show(StuffContainerEmpty& stuffContainer, int slotIndex) {
    Log::Info(fmt::format("Slot index {}", slotIndex));
    m_stuffContainer = stuffContainer;
    m_slotIndex = slotIndex;
    // Comes last because the base's Show asks for Price(), which reads the shelf stored above.
    Show();
}

int PopupBuyShelfEmpty::Price() const {
    // With no slot unlocked yet the price is 1200, with one 1800, and with two or more 2900.
    return StuffMode::PriceAt(PRICES_CONTINUE, m_stuffContainer->CurrentUnlockNumber());
}

void PopupBuyShelfEmpty::OnAddItemGoldEvent() {
    m_stuffContainer->UnlockEmptySlot(m_slotIndex);
    Services().PushEvent(TrackingEvent::emptyshelf_unlock{false});
    Hide();
}

void PopupBuyShelfEmpty::OnAddItemAdsEvent() {
    m_stuffContainer->UnlockEmptySlot(m_slotIndex);
    Hide();
    Services().PushEvent(TrackingEvent::emptyshelf_unlock{true});
    Services().PushEvent(TrackingEvent::reward_ads_general{"emptyshelf"});
}

}  // namespace Qelv
