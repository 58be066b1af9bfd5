/*
 * Fills a shop row with one product and handles a press on its buy button. InitData keeps a copy
 * of the product and chooses between the card panel and the gold panel, and since rows are reused,
 * it sets again what an earlier product may have changed. The price comes later through a
 * callback; m_isPriceDue stays true until then, so that OnEnable can ask again. A press leads to a
 * purchase, or to a rewarded ad when the price is zero or less.
 */
#include "shop/storefront/item_shop.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "services/hub/services_controller.h"
#include "shop/catalogue/product_rules.h"
#include "shop/catalogue/shop_config.h"
#include "shop/purchase/in_app_purchase_controller.h"
#include "tracking/ad_events.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

void SetTexts(const std::vector<Ref<Text>>& labels, const std::string& text) {
    for (Text& label : labels) label.text = text;
}

void SetPicture(Image& image, Sprite sprite) {
    image.sprite = sprite;
    image.SetNativeSize();
}

/// Empty for a product without gold.
std::string GoldText(const InappProduct& product) {
    // A product with 500 gold gives "x500". Callers test the empty result to hide the label's
    // parent, and the coin with it.
    const auto gold = GetRewardData(product, RewardType::Gold);
    return gold ? fmt::format("x{}", gold->quantity) : "";
}

}  // namespace

ItemShop& ItemShop::TakeRow(Node& container, const Template& rowTemplate) {
    for (Node& child : container.Children()) {
        // An inactive row counts as free, so a caller must keep the rows it has taken active until
        // it has taken all it needs. Children without an ItemShop are passed over.
        if (!child.ActiveSelf() && child.Find<ItemShop>()) return child.SetActive(true).Get<ItemShop>();
    }
    return rowTemplate.Instantiate(&container).Get<ItemShop>();
}

void ItemShop::HideRows(Node& container) {
    for (Node& child : container.Children()) {
        if (child.Find<ItemShop>()) child.SetActive(false);
    }
}

void ItemShop::Start() {
    // Only the rows that existed at the game's start were given a click sound.
    for (Button& button : m_btnBuys) {
        // Clear drops earlier listeners, so a click sound added elsewhere can't play on top of the
        // one asked for here.
        button.onClick.Clear();
        button.onClick.Add(*this, [this] {
            RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
            OnBuyClick();
        });
    }
}

void ItemShop::OnEnable() {
    // The asking stopped when the row was hidden.
    if (m_isPriceDue) LoadPrice();
}

void ItemShop::InitData(const InappProduct& inappData, InputType inputType) {
    using enum InputType;
    m_IAPData = inappData;
    // The id must be in place before the loaders below run, because they look up the price and the
    // art by it.
    inappID = inappData.inappID;
    SetTexts(m_txtTitle, inappData.title);

    const bool isFree = inappData.price <= 0;
    for (Node& mark : m_objAds) mark.SetActive(isFree);
    // Set before LoadPrice, because an answer that comes at once clears it. Set afterwards, it
    // would stay true and the price would be asked for again at the next OnEnable.
    m_isPriceDue = !isFree;
    isFree ? SetTexts(m_txtPrice, "FREE") : LoadPrice();

    const bool isBundle = inputType == Offer || inputType == Dynamic;
    const bool isCard = isBundle || inputType == Noads;
    SetActive(m_effectStarterPack, isBundle && inappID == ProductId::StarterPack);
    SetActive(m_effectSuperBundle, isBundle && inappID == ProductId::SuperBundle);
    if (isCard) LoadRewards();
    // LoadIcon replaces the title set above with the gold amount, so it has to come later.
    if (inputType == Gold) LoadIcon();

    SetActive(m_panelOffer, isCard);
    SetActive(m_panelGold, inputType == Gold);
    node().SetSize({node().Size().x, isCard ? offerHeight : goldHeight});
}

void ItemShop::LoadPrice() {
    SetTexts(m_txtPrice, "Loading...");
    InAppPurchaseController().GetPriceWithSymbol(inappID, node(), [this, askedFor = inappID](const std::string& price) {
        // The row may have been filled again while the store was answering. If it asked for A and
        // now shows B, A's price is dropped and m_isPriceDue stays true until B's arrives.
        if (inappID != askedFor) return;
        m_isPriceDue = false;
        SetTexts(m_txtPrice, price);
    });
}

void ItemShop::LoadRewards() {
    m_txt_rewardGold->text = GoldText(*m_IAPData);
    m_txt_rewardGold->node().Parent()->SetActive(!m_txt_rewardGold->text.empty());

    auto items = Rewards(*m_IAPData);
    // Gold has its own label and the removal of ads has no slot. A pack of gold, no ads and two
    // items therefore fills slots 0 and 1 and switches the others off.
    std::erase_if(items, [](const Reward& reward) {
        return reward.type == RewardType::Gold || reward.type == RewardType::NoAds;
    });
    for (std::size_t slot = 0; slot < m_rewardItems.size(); ++slot) {
        m_rewardItems[slot]->SetActive(slot < items.size());
        if (slot < items.size()) m_rewardItems[slot]->SetReward(items[slot]);
    }
    SetActive(m_objNoAdsNote, items.empty() && GetRewardData(*m_IAPData, RewardType::NoAds));

    LoadOfferArt();
    m_txt_extra->text = m_IAPData->bonusText;
    m_imgExtraPanel->node().SetActive(!m_txt_extra->text.empty());
}

void ItemShop::LoadOfferArt() {
    const ShopConfig& catalogue = Config().shopConfig();
    const InappProductArt* art = catalogue.FindArt(inappID);
    if (!art) return;

    const InappProductColorArt& colours = catalogue.colorArtShop.at(art->colorBG);
    m_imgTitleBG->sprite = itemPosition == 1 ? colours.sprTitlePopup : colours.sprTitle;
    m_imgPanelBG->sprite = itemPosition == 1 ? colours.sprPanelPopup : colours.sprPanel;
    for (Image& icon : m_imgIcons) {
        SetPicture(icon, art->sprPackIcon);
        // The centre is set explicitly, because a reused row may still have the custom pivot of
        // its previous product.
        icon.node().SetPivot(art->customPivot && !skipCustomPos ? art->customPivotValue : anchor::Centre);
    }
    SetPicture(m_imgTitle, art->sprTitle);
    SetPicture(m_imgExtraPanel, art->sprExtraBG);
}

void ItemShop::LoadIcon() {
    const InappProductArt* art = Config().shopConfig().FindArt(inappID);
    for (Image& icon : m_imgIcons) {
        SetPicture(icon, art ? art->sprPackIcon : m_sprFreeGold);
        icon.node().SetPivot(anchor::Centre);
    }
    SetTexts(m_txtTitle, GoldText(*m_IAPData));
    if (!m_txtGoldBonus) return;
    m_txtGoldBonus->text = m_IAPData->bonusText;
    m_txtGoldBonus->node().Parent()->SetActive(!m_txtGoldBonus->text.empty());
}

void ItemShop::OnBuyClick() {
    if (!m_IAPData) return;
    if (m_IAPData->price > 0) return Buy(*m_IAPData);

    // The callback has its own copy of the product, so the reward is the one the player pressed
    // for even if the row is filled again during the ad. WhileAlive ties the callback to this row,
    // which it uses as the source of the gold effect.
    AdsController().ShowRewardAds(WhileAlive(*this, [this, product = *m_IAPData] {
        Services().PushEvent(TrackingEvent::reward_ads_general{"shop_gold"});
        ClaimRewards(product, "shop", true, false, "");
        RaiseEvent(EventList::SAVE_DATA);
        if (const auto gold = GetRewardData(product, RewardType::Gold)) {
            RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD, {this, gold->quantity});
        }
    }));
}

}  // namespace Qelv
