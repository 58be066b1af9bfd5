/*
 * Builds the shop popup's node tree and fills the members the popup works with later: the list
 * that holds the rows, the row template, the scroll animation and the button for more offers. The
 * size of the awning image serves three times, as the list's top padding, the strip's height and
 * its tile, so the first row starts below the strip.
 */
#include "engine/canvas/layout.h"
#include "shop/storefront/item_shop.h"
#include "shop/storefront/popup_shop.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupShop& popup) {
    auto page = kit::Page(popup, "Shop");
    // The header's gold and trophy counters take the banner's left side, so the title stands right of the middle.
    constexpr float kClearOfCounters = 170;
    page.title.Size(300, 0)->SetAnchoredPosition(page.title->AnchoredPosition() + Vec2{kClearOfCounters, 0});
    popup.showAnimationType = PopupAnimationType::None;

    const Vec2 stripes = Sprite("shop_awning").Size();
    const auto list = page.Scroll().content.Padding({.bottom = theme::TabBarHeight + 2 * theme::Gap, .top = stripes.y});
    list.Get<StackLayout>().spacing = theme::SmallGap;
    popup.m_trans_itemShopParent = list;
    popup.sequenceAnimationScroll = list.Add<SequenceAnimationScroll>();
    popup.m_template_itemShop = Template("itemShop", [](Node& row) { BuildItemShop(row, ItemShopLook::Shop); });
    popup.m_btnMoreOffer = list.Row()
                               .Named("moreOffers")
                               .Button("m_btnMoreOffer", theme::Yellow, "icon_down", "More offers")
                               .Size(560, 140);

    const auto awning = page.Group("awning", stripes).Backed("shop_awning");
    // Anchored to both top corners with a width delta of 0, the strip follows its parent's width
    // and keeps the image's height.
    awning->SetAnchors(anchor::TopLeft, anchor::TopRight)
        .SetPivot(anchor::Top)
        .SetSizeDelta({0, stripes.y})
        .SetAnchoredPosition({});
    awning.Get<Image>().tileSize = stripes;
}

}  // namespace Qelv
