#pragma once

#include "core/player/purchase_records.h"
#include "ui/framework/base_popup.h"

namespace Qelv {

class ItemShop;

/// The shop: one list of the offers and then the gold packs, two of each until the player asks for more.
class PopupShop : public BasePopup {
public:
    Ref<Node> m_trans_itemShopParent;
    Template m_template_itemShop;
    /// Its parent is the list's last row.
    Ref<Button> m_btnMoreOffer;
    Ref<SequenceAnimationScroll> sequenceAnimationScroll;
    std::vector<Ref<ItemShop>> ItemShops, m_offerItemShops, m_goldItemShops;
    /// Shown again when the shop closes. Show clears it, so set it after showing.
    Ref<BasePopup> LastPopup;

    void Show() override;
    void Hide() override;
    using BasePopup::SetActive;
    void SetActive(bool isActive) override;
    void Init();
    /// Takes what is no longer on sale out of the list.
    void RecheckShowInShop();
    void ShowMoreOffer();
    ItemShop& GetItemShopUIToLoad();
    void ActiveMoreOfferButton(bool isActive) { m_btnMoreOffer->SetEnabled(isActive); }

protected:
    void Awake() override;

private:
    void AddRow(const InappProduct& product, InputType layout, std::vector<Ref<ItemShop>>& section);
    void ShowRows();
    void SlideRowsIn(bool isResize);
    void ReturnToLevel();
    void ReturnHome();

    bool m_isExpanded = false;
};

void BuildView(PopupShop& popup);

}  // namespace Qelv
