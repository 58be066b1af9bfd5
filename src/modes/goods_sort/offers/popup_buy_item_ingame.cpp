/*
 * Runs the sale that the shelf popups share: it shows the price, takes the gold or plays the ad,
 * then calls the subclass's hook to hand over the goods. The hooks also call Hide, which is what
 * lets the level run again.
 */
#include "modes/goods_sort/offers/popup_buy_item_ingame.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "shop/storefront/panel_offer.h"

namespace Qelv {

void PopupBuyItemIngame::Awake() {
    BasePopup::Awake();
    SetEvent(m_btnGoldPanel, [this] { StuffMode::OpenShopFrom(*this, false); });
    SetEvent(m_btnAddItemGold, [this] { PayWithGold(); });
    SetEvent(m_btnAddItemAds, [this] { AdsController().ShowRewardAds([this] { OnAddItemAdsEvent(); }); });
}

void PopupBuyItemIngame::Show() {
    BasePopup::Show();
    UpdatePlayerGold();
    m_panelOffer->Load();
    StuffMode::Board().OnPauseGame(true);
    m_txtGoldContinue->text = std::to_string(Price());
    StuffMode::OrderPayButtons(m_btnAddItemGold, m_btnAddItemAds);
}

void PopupBuyItemIngame::Hide() {
    BasePopup::Hide();
    m_panelOffer->HideAllOffer();
    StuffMode::Board().OnPauseGame(false);
}

void PopupBuyItemIngame::UpdatePlayerGold() {
    m_textPlayerGold->text = std::to_string(PlayerData().gold);
}

void PopupBuyItemIngame::PayWithGold() {
    // Closing the shop resumes the level, unless it returns here.
    if (!PlayerData().IsEnoughGold(Price())) return StuffMode::OpenShopFrom(*this, false);
    // Price() is worked out afresh at each call, so the gold must go before the hook raises the
    // purchase count. For a first locked shelf this takes 1800; after the hook it would take 2400.
    PlayerData().AddGold(-Price(), "unlockshelf");
    OnAddItemGoldEvent();
}

}  // namespace Qelv
