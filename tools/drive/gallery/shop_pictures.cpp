/*
 * Registers the shop's screens with the gallery, each as a name and a function that brings the
 * game into the state to be pictured. Most functions show one popup directly through the shared
 * UI. The storefront ones go through the shop button with real input first, and so need that
 * button to become reachable.
 */
#include "core/core.h"
#include "engine/canvas/scroll_view.h"
#include "gallery/gallery.h"
#include "shop/catalogue/product_rules.h"
#include "shop/catalogue/shop_config.h"
#include "shop/midgame/popup_midgame_segment.h"
#include "shop/offers/offer_popups.h"
#include "shop/piggy_bank/popup_piggy_bank.h"
#include "shop/purchase/popup_purchased.h"
#include "shop/storefront/popup_shop.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

Popups& AllPopups() {
    return Shared::UI().popups;
}

// Takes the product out unchecked, so each id passed in has to exist in the shop config.
InappProduct Product(std::string_view id) {
    return Shared::Config().shopConfig().FindProduct(id).value();
}

void OpenShop(Driver& driver) {
    driver.TapWhenReady("m_btnShop");
    driver.Wait(2);
}

void AddStorefrontPictures(Gallery& gallery) {
    gallery.Add("PopupShop", OpenShop);
    for (const auto& part : {std::pair{"offers", 0.47f}, {"gold", 1.0f}}) {
        // The offset is copied into the closure, because the loop's pair is gone by the time a
        // stored function could run.
        gallery.Add(std::string("PopupShop_") + part.first, [offset = part.second](Driver& driver) {
            OpenShop(driver);
            AllPopups().PopupShop().ShowMoreOffer();
            driver.Wait(2);
            AllPopups().PopupShop().node().FindBelow<ScrollView>()->SetNormalizedOffset(offset);
        });
    }
    gallery.Add("PurchaseSheet", [](Driver& driver) {
        OpenShop(driver);
        Buy(Product("no_ads_special"));
    });
    // Spelled std::string rather than auto, which would give a bare char pointer that can't be
    // joined to the name with +.
    for (const std::string id : {"failed", "no_ads", "basichigh_2", "gold_5"}) {
        gallery.Add("PopupPurchased_" + id, [id](Driver&) { AllPopups().PopupPurchased().Show(id); });
    }
}

}  // namespace

void AddShopPictures(Gallery& gallery) {
    AddStorefrontPictures(gallery);
    for (const std::string id : {"starterpack_1", "superpay_high"}) {
        gallery.Add("PopupIAPOffer_" + id,
                    [id](Driver&) { AllPopups().PopupIAPOffer().ShowQueued({.p1 = Product(id)}); });
    }
    gallery.Add("PopupDailyBundles", [](Driver&) { AllPopups().PopupDailyBundles().ShowQueued({}); });
    gallery.Add("PopupNoAds", [](Driver&) { AllPopups().PopupNoAds().Show(); });
    for (const auto& state : {std::pair{"filling", 1600}, {"open", 3200}, {"full", 6000}}) {
        gallery.Add(std::string("PopupPiggyBank_") + state.first, [coins = state.second](Driver&) {
            // Written before Show, and left in the shared player data afterwards: after the "open"
            // picture the count is still 3200.
            Shared::PlayerData().piggyBankCoin = coins;
            AllPopups().PopupPiggyBank().Show();
        });
    }
    gallery.Add("PopupMidgameSegment", [](Driver& driver) {
        AllPopups().PopupMidgameSegment().ShowAdBreak({});
        // The wait must precede the pause, or the popup's tweens would be held at their start.
        driver.Wait(0.6f);
        // Its ad would cover it.
        tween::PauseAll();
    });
}

}  // namespace Qelv
