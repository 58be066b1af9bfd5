#pragma once

#include "modes/goods_sort/offers/popup_buy_item_ingame.h"

namespace Qelv {

class StuffContainerEmpty;

/// Sells a slot of the empty shelf. Each slot of a shelf costs more than the last.
class PopupBuyShelfEmpty : public PopupBuyItemIngame {
public:
    static constexpr StuffMode::PriceLadder PRICES_CONTINUE{1200, 1800, 2900};

    void Show(StuffContainerEmpty& stuffContainer, int slotIndex);

protected:
    void OnAddItemGoldEvent() override;
    void OnAddItemAdsEvent() override;
    int Price() const override;

private:
    using PopupBuyItemIngame::Show;

    Ref<StuffContainerEmpty> m_stuffContainer;
    int m_slotIndex = 0;
};

void BuildView(PopupBuyShelfEmpty& popup);

}  // namespace Qelv
