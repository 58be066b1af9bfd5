#include "modes/goods_sort/offers/popup_buy_item_ingame.h"

#include "ads_analytics/ads/ads_controller.h"
#include "core/core.h"
#include "modes/goods_sort/board/stuff_mode_group.h"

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
    // TODO(shop): m_panelOffer->Load(), and hide its offers in Hide
    StuffModeGroup().OnPauseGame(true);
    m_txtGoldContinue->text = std::to_string(Price());
    StuffMode::OrderPayButtons(m_btnAddItemGold, m_btnAddItemAds);
}

void PopupBuyItemIngame::Hide() {
    BasePopup::Hide();
    StuffModeGroup().OnPauseGame(false);
}

void PopupBuyItemIngame::UpdatePlayerGold() {
    m_textPlayerGold->text = std::to_string(PlayerData().gold);
}

void PopupBuyItemIngame::PayWithGold() {
    if (!PlayerData().IsEnoughGold(Price())) return StuffMode::OpenShop();
    PlayerData().AddGold(-Price(), "unlockshelf");
    OnAddItemGoldEvent();
}

}  // namespace Qelv
