/*
 * Builds the result popup's views, one for each special outcome and a shared one for other
 * products, and files them under the ids by which Show picks one.
 */
#include "shop/catalogue/shop_config.h"
#include "shop/purchase/popup_purchased.h"
#include "shop/storefront/item_shop.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupPurchased& popup) {
    auto overlay = kit::Overlay(popup, "Purchase successful");
    popup.textHeader = overlay.title;

    const auto failed = overlay.Column().Named("failed");
    failed.Picture("warning_big", 320);
    failed.Label("The purchase didn't go through,\nand you haven't been charged.", theme::Message);
    // The key has to equal what callers pass to Show, or this view would never be turned on.
    popup.packs[PopupPurchased::kFailed] = failed;

    const auto noAds = overlay.Column().Named("noAds").Hidden();
    noAds.Space(theme::Gap);
    noAds.Showcase("pack_no_ads", 360);
    noAds.Label("Banners and forced ads\nare gone for good!", theme::Message);
    popup.packs[std::string(ProductId::NoAds)] = noAds;

    const auto piggyBank = overlay.Column().Named("piggyBank").Hidden();
    piggyBank.Space(theme::Gap);
    piggyBank.Showcase("piggy_big", 360);
    piggyBank.Label("The piggy bank is open,\nand its coins are yours!", theme::Message);
    popup.packs[std::string(ProductId::PiggyBank)] = piggyBank;

    popup.itemShopNoAds = AddItemShop(overlay, ItemShopLook::Receipt);
    // The box is what Show turns on and off; the item inside is filled from NoAdsBundle() at each
    // showing.
    popup.packs[std::string(ProductId::NoAdsSpecial)] = kit::Box(popup.itemShopNoAds).Hidden();
    popup.itemShop = AddItemShop(overlay, ItemShopLook::Receipt);
    // Kept out of packs, because Show falls back on it for ids that packs lacks.
    popup.objPanelOtherPack = kit::Box(popup.itemShop).Hidden();

    popup.btnClose = overlay.Button("btnClose", theme::Green, "Continue");
}

}  // namespace Qelv
