#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

class PanelOffer;

/// Sells a refill of lives for gold and one life for a video. Every way out of it ends on the home screen.
class PopupOutOfLive : public BasePopup {
public:
    Ref<Text> textLive, textLiveAdd, textGold, textRefillTime, textItemPrice;
    Ref<Button> btnAddItemGold, btnAddItemAds;
    /// The popup's own gold counter, for when it lies over a level, where the header has none.
    Ref<Button> btnGold;
    Ref<PanelOffer> panelOffer;
    Ref<Node> panelGold;

    void Show() override;
    void Hide() override;
    void OnHideClick() override;
    /// Lifts the header's gold counter above the popup, or puts it back.
    void SetPanelHeader(bool isOverride);
    void OnAddItemGold();
    void OnAddItemAds();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Update() override;
    void OpenShop();
    void FinishRefill();
};

void BuildView(PopupOutOfLive& popup);

}  // namespace Qelv
