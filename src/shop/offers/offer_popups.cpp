/*
 * Fills the offer popups with products and prices, and starts the purchases of the ads popup. An
 * offer or a pair of bundles is loaded before its popup is shown, while the ads popup loads its
 * card and prices after the base Show. The ShowQueued overrides unpack their arguments from a
 * PopupStackData entry and return false, with nothing shown, when these do not fit or there is
 * nothing to sell.
 */
#include "shop/offers/offer_popups.h"

#include "core/core.h"
#include "core/level/level_in_play.h"
#include "services/hub/services_controller.h"
#include "services/interfaces/in_app_purchase_service.h"
#include "services/modules/base_game_module_utilities.h"
#include "shop/catalogue/shop_config.h"
#include "shop/purchase/in_app_purchase_controller.h"
#include "shop/storefront/item_shop.h"
#include "tracking/shop_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

// --- One offer

void PopupIAPOffer::Init(const InappProduct& inappData) {
    m_itemShop->InitData(inappData, InputType::Offer);
    m_inappData = inappData;
}

bool PopupIAPOffer::ShowQueued(const PopupStackData& entry) {
    // The pointer form of any_cast gives null for an empty value or another type, where the
    // reference form would throw.
    const auto* product = std::any_cast<InappProduct>(&entry.p1);
    if (!product) return false;
    Init(*product);
    Show();
    return true;
}

// --- The daily bundles

void PopupDailyBundles::Init(const InappProduct& inappData1, const InappProduct& inappData2) {
    m_itemShop1->InitData(inappData1, InputType::Offer);
    m_itemShop2->InitData(inappData2, InputType::Offer);
}

bool PopupDailyBundles::LoadBundles() {
    // Comes before the ids are read. At least two must be there by then, since `at` throws on a
    // shorter list.
    PlayerData().DailyBundlesInit();
    const auto& ids = OrEmpty(PlayerData().DailyBundlesIDS);
    const auto first = Config().shopConfig().FindProduct(ids.at(0)),
               second = Config().shopConfig().FindProduct(ids.at(1));
    if (!first || !second) return false;
    // On equal prices the second id takes the first row.
    first->price < second->price ? Init(*first, *second) : Init(*second, *first);
    // Set only after both rows are filled, so when a load fails after midnight the old pair stays
    // up and Update tries again on its next run.
    m_loadedOn = Time::Today();
    return true;
}

bool PopupDailyBundles::ShowQueued(const PopupStackData&) {
    if (!LoadBundles()) return false;
    Show();
    return true;
}

double PopupDailyBundles::GetEndTime(std::string& outputString) {
    // Midnight today plus a day, less the time now: at 21:30 that leaves 2 h 30 min, or 9000
    // seconds.
    const TimeSpan left = Time::Today().AddDays(1) - Time::Now();
    outputString = BaseGameModuleUtilities::GetDeadlineTime(left);
    return left.TotalSeconds();
}

void PopupDailyBundles::Update() {
    GetEndTime(m_txtDeadline->text);
    // The date is compared rather than the countdown, so the change is noticed even if no update
    // ran at midnight itself.
    if (m_loadedOn != Time::Today()) LoadBundles();
}

// --- The removal of ads

void PopupNoAds::Awake() {
    BasePopup::Awake();
    SetEvent(btnNoAds, [this] { OnBtnNoAdsClick(); });
    SetEvent(btnNoAdsSpecial, [this] { OnBtnNoAdsSpecialClick(); });
}

void PopupNoAds::Show(const std::string& position, bool isClick) {
    BasePopup::Show();
    Services().PushEvent(TrackingEvent::NoAdsOpen{position, isClick});
    itemShop->InitData(Config().shopConfig().NoAdsBundle(), InputType::Noads);
    LoadPrices();
}

bool PopupNoAds::ShowQueued(const PopupStackData& entry) {
    const auto* position = std::any_cast<std::string>(&entry.p1);
    const auto* isClick = std::any_cast<bool>(&entry.p2);
    // The player may have come to own the removal of ads between the queueing and this moment, so
    // it is checked here again.
    if (!position || !isClick || PlayerData().isNoAds) return false;
    Show(*position, *isClick);
    return true;
}

void PopupNoAds::LoadPrices() {
    // The struck-out price is worked out from the current one by this factor and does not come
    // from the store.
    constexpr double kPriceBeforeDiscount = 2.5;
    const std::string special(ProductId::NoAdsSpecial);
    Qelv::InAppPurchaseController& purchases = InAppPurchaseController();
    purchases.ShowPrice(std::string(ProductId::NoAds), textPriceNormal);

    // Both texts wait together, because the original price can only be worked out once the special
    // one is known.
    textPriceSpecial->text = textOriginalPriceSpecial->text = "Loading...";
    purchases.GetPriceWithSymbol(special, node(), [this, special](const std::string& price) {
        textPriceSpecial->text = price;
        // Whole cents keep floating-point noise out of the product. For "$3.99" that is 399 cents,
        // times 2.5 is 997.5, rounded to 998, which shows as "$9.98" struck through.
        const double cents = std::round(InAppPurchaseController().GetPrice(special) * 100);
        // Whatever stands before the first digit is taken as the currency symbol.
        const std::string symbol = price.substr(0, price.find_first_of("0123456789"));
        textOriginalPriceSpecial->text =
            fmt::format("<s>{}{:.2f}</s>", symbol, std::round(cents * kPriceBeforeDiscount) / 100);
    });
}

void PopupNoAds::Hide() {
    BasePopup::Hide();
    if (UI().IsShowing<ScreenInGameStuffMode>() && !UI().IsShowing<PopupShop>()) Level().OnPauseGame(false);
}

void PopupNoAds::OnBtnNoAdsClick() {
    // Only starts the purchase: the handler neither waits for a result nor hides the popup.
    Services().IAP().PurchaseProduct(std::string(ProductId::NoAds));
}

void PopupNoAds::OnBtnNoAdsSpecialClick() {
    Services().IAP().PurchaseProduct(std::string(ProductId::NoAdsSpecial));
}

}  // namespace Qelv
