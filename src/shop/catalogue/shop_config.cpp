/*
 * Finds products and pictures in the catalogue and checks the authored data. allPack joins the
 * separate lists and the single products into one new list, and FindProduct searches that, so the
 * order of joining decides which of two equal ids is found. Products are returned as copies, while
 * FindArt points into the config itself. InappExcelData works apart from these lookups and turns
 * one spreadsheet row into a product.
 */
#include "shop/catalogue/shop_config.h"

#include "core/config/reward_columns.h"
#include "features/endless_treasure/endless_treasure_controller.h"

namespace Qelv {

void InappProductArt::Fields(FieldTable& table) {
    RECORD_FIELDS(table, inappID, sprTitle, sprPackIcon, sprExtraBG, customPivot, customPivotValue, colorBG);
}

void InappProductColorArt::Fields(FieldTable& table) {
    RECORD_FIELDS(table, sprTitle, sprPanel, sprTitlePopup, sprPanelPopup);
}

std::vector<InappProduct> ShopConfig::allPack() const {
    std::vector<InappProduct> all;
    for (const auto* pack : {&goldPack, &offerPack, &noAdsPack, &eventsPack, &dynamicPack}) {
        all.insert(all.end(), pack->begin(), pack->end());
    }
    // Added without a test for an empty id, which Validate rules out for all three.
    all.insert(all.end(), {piggyPack, passGiftPack, passGiftPremiumPack});
    // The store knows the endless treasure's packs and their prices; the chain pays them.
    if (auto* endless = Controllers::Find<Qelv::EndlessTreasureController>()) {
        // Without the controller these packs are missing from the list, and FindProduct gives
        // nothing for their ids.
        const auto packs = endless->DataConfig().GetAllIAPIDs();
        all.insert(all.end(), packs.begin(), packs.end());
    }
    return all;
}

std::optional<InappProduct> ShopConfig::FindProduct(std::string_view id) const {
    const auto all = allPack();
    const auto found = std::ranges::find(all, id, &InappProduct::inappID);
    // Copied out, because `all` ends with this call.
    return found == all.end() ? std::nullopt : std::optional(*found);
}

const InappProductArt* ShopConfig::FindArt(std::string_view id) const {
    const auto found = std::ranges::find(artConfig, id, &InappProductArt::inappID);
    // The pointer holds only as long as artConfig is not changed.
    return found == artConfig.end() ? nullptr : &*found;
}

std::vector<InappProduct> ShopConfig::OffersAndDynamics() const {
    // A copy, so that the append below leaves offerPack as authored.
    std::vector<InappProduct> offers = offerPack;
    offers.insert(offers.end(), dynamicPack.begin(), dynamicPack.end());
    return offers;
}

bool ShopConfig::IsNoAdsPack(std::string_view id) const {
    // Goes by membership in this one list. A product elsewhere that has the removal of ads among
    // its rewards does not count.
    return std::ranges::count(noAdsPack, id, &InappProduct::inappID) > 0;
}

void ShopConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, ids, goldPack, offerPack, noAdsPack, eventsPack, dynamicPack, piggyPack, passGiftPack,
                  passGiftPremiumPack, artConfig, colorArtShop);
}

void ShopConfig::Validate() const {
    // NoAdsBundle reads the second entry and would throw on a shorter list.
    Require(noAdsPack.size() >= 2, "noAdsPack", "must hold at least two products");
    Require(!piggyPack.inappID.empty(), "piggyPack", "must be set");
    Require(!passGiftPack.inappID.empty(), "passGiftPack", "must be set");
    Require(!passGiftPremiumPack.inappID.empty(), "passGiftPremiumPack", "must be set");
    for (const InappProductArt& art : artConfig) {
        // An art entry that names no colour keeps GREEN, so GREEN must then be in the map as well.
        Require(colorArtShop.contains(art.colorBG), "colorArtShop", "lacks the colour of " + art.inappID);
    }
}

InappProduct InappExcelData::GetInappProduct() const {
    std::vector<Reward> rewards = RewardsOfColumns(*this);
    // The type is not set here and keeps its default, and adjust_id is not carried over.
    return {.inappID = purchase_id,
            .title = title,
            .bonusText = bonus_text,
            .homeText = homeText,
            .price = price,
            .isPopup = is_popup,
            .isInShop = is_inshop,
            .isInGame = is_ingame,
            .priority = priority,
            .buyLimit = TruncateToInt(buy_limit),
            .ifBuyOffer = ifBuyOffer,
            .ifNotBuyOffer = ifNotBuyOffer,
            .rewards = std::move(rewards)};
}

void InappExcelData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, purchase_id, adjust_id, title, homeText, price, is_popup, is_inshop, is_ingame, priority,
                  buy_limit, gold, hint, clean, freeze, rocket, NoAds, x2gold, addTime, superwand, lives, bonus_text,
                  ifBuyOffer, ifNotBuyOffer);
}

}  // namespace Qelv
