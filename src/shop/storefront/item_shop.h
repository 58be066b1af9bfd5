#pragma once

#include "core/base_behaviour.h"
#include "core/player/purchase_records.h"

namespace Qelv {

class RewardItem;

/// One product on view, as an offer's card or as a gold pack's line: in the shop, on the offer strips and in popups.
/// Rows are switched off and filled again, never destroyed.
class ItemShop : public _BaseBehaviour {
public:
    std::string inappID;
    /// Whose backgrounds it takes: 0 the shop's, 1 a popup's.
    int itemPosition = 0;
    bool skipCustomPos = false;
    /// Its height as a card and as a line.
    float offerHeight = 586, goldHeight = 172;

    Ref<Node> m_panelOffer, m_panelGold;
    std::vector<Ref<RewardItem>> m_rewardItems;
    /// The gold amount has a parent of its own, with the coin.
    Ref<Text> m_txt_rewardGold, m_txt_extra;
    Ref<Image> m_imgTitleBG, m_imgPanelBG, m_imgTitle, m_imgExtraPanel;
    std::vector<Ref<Image>> m_imgIcons;
    /// Shown on a product that costs a rewarded ad.
    std::vector<Ref<Node>> m_objAds;
    std::vector<Ref<Text>> m_txtTitle, m_txtPrice;
    std::vector<Ref<Button>> m_btnBuys;
    Sprite m_sprFreeGold;
    // Optional. The note stands in for the reward slots of a removal of ads that fills none.
    Ref<Node> m_effectStarterPack, m_effectSuperBundle, m_objNoAdsNote;
    Ref<Text> m_txtGoldBonus;

    /// The first inactive row of the container, switched on, or else a new one.
    static ItemShop& TakeRow(Node& container, const Template& rowTemplate);
    static void HideRows(Node& container);

    const std::optional<InappProduct>& Data() const { return m_IAPData; }
    /// `inputType` chooses the layout.
    void InitData(const InappProduct& inappData, InputType inputType);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void LoadPrice();
    void LoadRewards();
    void LoadOfferArt();
    void LoadIcon();
    void OnBuyClick();

    std::optional<InappProduct> m_IAPData;
    bool m_isPriceDue = false;
};

enum class ItemShopLook {
    /// The shop's row, and the same card in a popup.
    Shop,
    Card,
    /// Low, for the offer strips.
    Strip,
    /// Tall, for a popup of its own; and the same with nothing to buy.
    Poster,
    Receipt,
};

/// Builds a row into a node that is inactive or a template's.
ItemShop& BuildItemShop(Node& node, ItemShopLook look);
ItemShop& AddItemShop(NodeArg parent, ItemShopLook look);

}  // namespace Qelv
