/*
 * Fills a paged strip with the offers that suit the player now, and keeps a row of dots in step
 * with the page on view. GetOffers hides the old rows, takes one for each offer in order of
 * priority and resets the scroll, while Awake makes later scrolling light the matching dot. Rows
 * and dots are kept for reuse, so what is left over is switched off.
 */
#include "shop/storefront/panel_offer.h"

#include "core/core.h"
#include "engine/canvas/scroll_view.h"
#include "shop/catalogue/product_rules.h"
#include "shop/catalogue/shop_config.h"
#include "shop/storefront/item_shop.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

std::vector<InappProduct> OffersForStrip() {
    const bool hasBundles = Shared::Game().isHaveDailyBundles;
    const auto candidates = Shared::Config().shopConfig().OffersAndDynamics();
    auto offers = candidates;
    // With daily bundles on, they are taken out here and only those listed for the player are put
    // back below. If A, B and C can be shown, B and C are daily bundles and only C is listed, the
    // strip has A and C.
    std::erase_if(offers, [&](const InappProduct& offer) {
        return !CanShowInGame(offer) || (hasBundles && IsDailyBundle(offer.inappID));
    });
    if (hasBundles) {
        Shared::PlayerData().DailyBundlesInit();
        for (const std::string& id : OrEmpty(Shared::PlayerData().DailyBundlesIDS)) {
            // Searches the unfiltered candidates, since the bundles have just been erased from
            // offers. An id that isn't among them is passed over.
            const auto bundle = std::ranges::find(candidates, id, &InappProduct::inappID);
            if (bundle != candidates.end()) offers.push_back(*bundle);
        }
    }
    SortByPriority(offers);
    return offers;
}

}  // namespace

void PanelOffer::Awake() {
    pageSnapScroller->onScrolled.Add(*this, [this] { LightDot(); });
}

void PanelOffer::GetOffers() {
    // Must come first: TakeRow hands out inactive rows from the front, so with them all hidden,
    // page n holds offer n.
    HideAllOffer();
    const auto offers = OffersForStrip();
    panelScroll->SetActive(!offers.empty());
    paginationContainer->SetActive(!offers.empty());
    for (const InappProduct& offer : offers) GetItemShopUIToLoad().InitData(offer, InputType::Offer);
    ShowDots(static_cast<int>(offers.size()));
    pageSnapScroller->SetOffset(0);
    // Called directly too, so that the first dot is right whether or not the reset counts as a
    // scroll.
    LightDot();
}

ItemShop& PanelOffer::GetItemShopUIToLoad() {
    return ItemShop::TakeRow(offerContainer, itemShopTemplate);
}

void PanelOffer::HideAllOffer() {
    ItemShop::HideRows(offerContainer);
}

void PanelOffer::ShowDots(int count) {
    // Dots are only ever added. After a strip of five, a count of three adds none and the loop
    // below switches off those at index 3 and 4.
    while (paginationContainer->ChildCount() < count) {
        paginationTemplate.Instantiate(paginationContainer.Get())
            .FindBelow<Toggle>(Search::IncludeInactive)
            ->SetGroup(toggleGroup);
    }
    for (Node& dot : paginationContainer->Children()) dot.SetActive(dot.SiblingIndex() < count);
}

void PanelOffer::LightDot() {
    const int page = pageSnapScroller->Page();
    if (page < 0 || page >= paginationContainer->ChildCount()) return;
    if (auto* dot = paginationContainer->Child(page).FindBelow<Toggle>(Search::IncludeInactive)) dot->SetIsOn(true);
}

PanelOffer& AddOfferStrip(NodeArg column) {
    // A page is a card and a gap. The extra height is for the seal, which stands out over the card's edge.
    constexpr Vec2 kPage{kDesignSize.x, 410};
    constexpr float kMargin = (kPage.x - theme::ContentWidth) / 2;

    const auto strip = kit::Box(column).Column(4).Named("panelOffer").Size(kPage.x, 0);
    const auto scroll = strip.SideScroll(kPage).Hidden();
    // A card of ContentWidth plus this gap equals kPage.x, the scroller's page size, so each page
    // brings the next card to the same place.
    scroll.content.Padding({.left = kMargin, .right = kMargin}).Align(anchor::BottomLeft).Get<StackLayout>().spacing =
        2 * kMargin;
    scroll.Get<ScrollView>().pageSize = kPage.x;
    const auto dots = strip.Row(theme::SmallGap).Named("paginationContainer").Hidden();

    auto& panel = strip.Add<PanelOffer>();
    // Awake reads pageSnapScroller, so the references must be in place by the time it runs.
    panel.panelScroll = scroll;
    panel.pageSnapScroller = scroll;
    panel.offerContainer = scroll.content;
    panel.paginationContainer = dots;
    panel.toggleGroup = dots.Add<ToggleGroup>();
    panel.itemShopTemplate = Template("itemShop", [](Node& row) { BuildItemShop(row, ItemShopLook::Strip); });
    panel.paginationTemplate = Template("dot", [](Node& dot) { kit::Box(dot).Size(Vec2(34)).PageDot(); });
    return panel;
}

}  // namespace Qelv
