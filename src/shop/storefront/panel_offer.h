#pragma once

#include "core/base_behaviour.h"

namespace engine {
class ScrollView;
}

namespace Qelv {

class ItemShop;

/// A strip of offers, one to a page, under a popup in which the player may run short. The popup calls Load when it
/// shows and HideAllOffer when it hides.
class PanelOffer : public _BaseBehaviour {
public:
    Ref<Node> offerContainer, panelScroll, paginationContainer;
    Template itemShopTemplate, paginationTemplate;
    Ref<ScrollView> pageSnapScroller;
    Ref<ToggleGroup> toggleGroup;

    void Load() { GetOffers(); }
    void GetOffers();
    ItemShop& GetItemShopUIToLoad();
    void HideAllOffer();

protected:
    void Awake() override;

private:
    void ShowDots(int count);
    void LightDot();
};

/// A strip for a column, such as a dialog's `mainPanel`. It is 430 high, or takes no room while it has no offers.
PanelOffer& AddOfferStrip(NodeArg column);

}  // namespace Qelv
