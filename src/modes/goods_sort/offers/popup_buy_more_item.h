#pragma once

#include "core/state/game_enums.h"
#include "ui/framework/base_popup.h"

namespace Qelv {

class PanelOffer;

/// Sells one helper or booster, for gold or for an ad, to a player who has run out of it. The level waits while it
/// shows.
class PopupBuyMoreItem : public BasePopup {
public:
    Ref<Text> textItemName, textItemDescription, textItemPrice, textGold;
    Ref<Image> imageItem;
    Ref<Button> btnAddItemGold, btnAddItemAds, btnGoldPanel;
    Ref<PanelOffer> panelOffer;

    void Show(HelperType type);
    void Show() override;
    void Hide() override;
    void UpdateGold();

protected:
    void Awake() override;

private:
    void PayWithGold();
    void OnAdWatched();
    void ReportAd() const;
    void UpdateOwnersButtons();
    void FlyToButton();

    HelperType m_type{};
};

void BuildView(PopupBuyMoreItem& popup);

}  // namespace Qelv
