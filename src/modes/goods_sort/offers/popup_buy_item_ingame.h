#pragma once

#include "modes/goods_sort/offers/paying.h"

namespace Qelv {

class PanelOffer;

/// The base of the popups that sell something on the board, for gold or for an ad. The level waits while one shows.
class PopupBuyItemIngame : public BasePopup {
public:
    Ref<Text> m_textPlayerGold;
    Ref<Button> m_btnGoldPanel, m_btnAddItemGold, m_btnAddItemAds;
    Ref<PanelOffer> m_panelOffer;
    /// The price.
    Ref<Text> m_txtGoldContinue;

    void Show() override;
    void Hide() override;
    void UpdatePlayerGold();

protected:
    void Awake() override;
    /// Each runs once the purchase has been paid for that way.
    virtual void OnAddItemGoldEvent() = 0;
    virtual void OnAddItemAdsEvent() = 0;
    virtual int Price() const = 0;

private:
    void PayWithGold();
};

}  // namespace Qelv
