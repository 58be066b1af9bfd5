/*
 * Lays out the three offer popups and fills the references that their logic writes to later. Each
 * starts from OfferFrame, which also sets btnClose, and then adds one or two item cards. The ads
 * popup goes further and takes the buy button and the price text away from its card, to handle
 * both itself.
 */
#include "shop/offers/offer_popups.h"
#include "shop/storefront/item_shop.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

/// Cards on the backdrop, under a ribbon with the close button at its end.
kit::Overlay OfferFrame(BasePopup& popup, std::string title, const theme::Colour& colour) {
    auto overlay = kit::Overlay(popup);
    const auto head = overlay.Group("head", {theme::ContentWidth, 200});
    head.Ribbon(std::move(title), colour, 780);
    popup.btnClose = head.CloseButton().At(anchor::TopRight, {-50, -10});
    return overlay;
}

}  // namespace

void BuildView(PopupIAPOffer& popup) {
    popup.m_itemShop = AddItemShop(OfferFrame(popup, "Special Offer", theme::Red), ItemShopLook::Poster);
}

void BuildView(PopupDailyBundles& popup) {
    auto overlay = OfferFrame(popup, "Daily Bundles", theme::Purple);
    popup.m_itemShop1 = AddItemShop(overlay, ItemShopLook::Card);
    popup.m_itemShop2 = AddItemShop(overlay, ItemShopLook::Card);
    const auto deadline = overlay.Row(theme::SmallGap);
    deadline.Label("New bundles in", theme::Number);
    // The text is a placeholder that the popup's Update overwrites with the time left.
    popup.m_txtDeadline = deadline.Counter("deadline", "hourglass", "00h 00m", false, 380).label;
}

void BuildView(PopupNoAds& popup) {
    auto overlay = OfferFrame(popup, "Remove Ads", theme::Red);
    overlay.Label("No banners and no forced ads.\nVideos for rewards stay.", theme::Message);

    // The popup buys by itself, through the button of the card.
    ItemShop& bundle = AddItemShop(overlay, ItemShopLook::Card);
    popup.itemShop = bundle;
    // The exchange takes the button and leaves the card's list empty, so the card has no buy
    // button of its own any more. `at(0)` throws if the card was built without one.
    const auto special = kit::Box(std::exchange(bundle.m_btnBuys, {}).at(0)).Named("btnNoAdsSpecial");
    popup.btnNoAdsSpecial = special;
    // The price text is taken over in the same way, as LoadPrices writes to it.
    popup.textPriceSpecial = std::exchange(bundle.m_txtPrice, {}).at(0);
    // Added beside the current price, under the same parent, and moved to the front so that the
    // old price comes first.
    const auto before =
        kit::Box(*popup.textPriceSpecial->node().Parent()).Label("", theme::Inked(46).Tinted(theme::Green.edge));
    before->SetAsFirstSibling();
    popup.textOriginalPriceSpecial = before;

    const auto plain =
        overlay.Row().Size(theme::ContentWidth, 240).Backed("panel").Padding({theme::Gap, 8, theme::Gap, 0});
    plain.Picture("pack_no_ads", 170);
    plain.Label("No Ads only", theme::Heading.Left()).Grow();
    const auto buy = plain.Button("btnNoAds", theme::Green, "Loading...").Size(320, 140);
    popup.btnNoAds = buy;
    // "Loading..." stands here until ShowPrice, which LoadPrices calls with this text, has a
    // price.
    popup.textPriceNormal = buy.label;
}

}  // namespace Qelv
