/*
 * Sells the opening of a locked shelf, with gold and ads both ending in OpenShelf. The price
 * follows a counter on the board, so it climbs across all shelves of the level.
 */
#include "modes/goods_sort/offers/popup_buy_shelf_unlock.h"

#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/shelves/stuff_container.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"

namespace Qelv {

void PopupBuyShelfUnlock::Show(StuffContainer& stuffContainer) {
    Show();
    m_stuffContainer = stuffContainer;
    m_txtLockNumber->text = std::to_string(stuffContainer.LockNUmber());
}

int PopupBuyShelfUnlock::Price() const {
    // A counter of 0 gives 1800, 1 gives 2400, and 2 or more gives 3000.
    return StuffMode::PriceAt(PRICES_CONTINUE, StuffMode::Board().StuffUnlockCounter);
}

void PopupBuyShelfUnlock::OnAddItemGoldEvent() {
    OpenShelf();
}

void PopupBuyShelfUnlock::OnAddItemAdsEvent() {
    OpenShelf();
    Services().PushEvent(TrackingEvent::SSM_RewardAdsUnlockStuffContainer{});
    Services().PushEvent(TrackingEvent::reward_ads_general{"unlock_shelf"});
}

void PopupBuyShelfUnlock::OpenShelf() {
    Hide();
    // Shelves opened by an ad count too, so they make the next one dearer in gold.
    ++StuffMode::Board().StuffUnlockCounter;
    m_stuffContainer->SetLock(false, 0, true);
}

}  // namespace Qelv
