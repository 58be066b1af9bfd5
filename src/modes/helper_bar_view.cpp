#include "modes/helper_bar_view.h"

#include "services/ads/banner_ads_ui.h"
#include "ui/kit/kit.h"

namespace Qelv {

kit::Box AddHelperBar(const kit::Box& root, float height) {
    const auto bar = root.Picture("level_helper_bar").Named("helperBar");
    bar->SetAnchors(anchor::BottomLeft, anchor::BottomRight).SetPivot(anchor::Bottom);
    bar->SetSizeDelta({16, height}).SetAnchoredPosition({});
    bar.Get<Image>().preserveAspect = false;
    bar.Get<Image>().raycastTarget = true;

    const auto room = bar.Group("room").Fill({.top = 16});
    BannerAdsUI& strip = AddBannerStrip(bar);
    strip.isDisableOnNavigation = true;
    strip.KeepAbove(room);
    return room.Row(48);
}

}  // namespace Qelv
