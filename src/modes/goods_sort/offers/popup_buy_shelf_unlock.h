#pragma once

#include "modes/goods_sort/offers/popup_buy_item_ingame.h"

namespace Qelv {

class StuffContainer;

/// Sells the opening of a locked shelf. Each one bought in a level costs more than the last.
class PopupBuyShelfUnlock : public PopupBuyItemIngame {
public:
    static constexpr StuffMode::PriceLadder PRICES_CONTINUE{1800, 2400, 3000};

    Ref<Text> m_txtLockNumber;

    void Show(StuffContainer& stuffContainer);

protected:
    void OnAddItemGoldEvent() override;
    void OnAddItemAdsEvent() override;
    int Price() const override;

private:
    using PopupBuyItemIngame::Show;
    void OpenShelf();

    Ref<StuffContainer> m_stuffContainer;
};

void BuildView(PopupBuyShelfUnlock& popup);

}  // namespace Qelv
