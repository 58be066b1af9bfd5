/*
 * Builds two decorations of a level's screen from kit boxes: the bottom bar with its helper row
 * and banner strip, and the layers of falling snow.
 */
#include "modes/helper_bar_view.h"

#include "engine/render/particles.h"
#include "services/ads/banner_ads_ui.h"
#include "ui/kit/kit.h"

namespace Qelv {

kit::Box AddHelperBar(const kit::Box& root, float height) {
    const auto bar = root.Picture("level_helper_bar").Named("helperBar");
    bar->SetAnchors(anchor::BottomLeft, anchor::BottomRight).SetPivot(anchor::Bottom);
    bar->SetSizeDelta({16, height}).SetAnchoredPosition({});
    bar.Get<Image>().preserveAspect = false;
    bar.Get<Image>().raycastTarget = true;

    // The room stops 16 short of the bar's top, and the banner strip is told to keep this box
    // above it, so the helper row must stay inside the room.
    const auto room = bar.Group("room").Fill({.top = 16});
    BannerAdsUI& strip = AddBannerStrip(bar);
    strip.isDisableOnNavigation = true;
    strip.KeepAbove(room);
    return room.Row(48);
}

std::vector<Ref<Particles>> AddFreezeSnow(const kit::Box& root) {
    // One particle system is made for each entry; "dot" comes twice to give a larger and a smaller
    // layer.
    constexpr std::pair<std::string_view, Spread> kFlakes[] = {
        {"helper_freeze", {40, 76}}, {"sparkle", {30, 56}}, {"dot", {18, 32}}, {"dot", {10, 18}}};
    std::vector<Ref<Particles>> snow;
    for (const auto& [picture, size] : kFlakes) {
        // The style sets no rate, so the layer stays empty until the caller starts it. Directions
        // spread 12 degrees to either side of 270.
        snow.push_back(root.Group("snow", Vec2(1))
                           .At(anchor::Top)
                           .Add<Particles>(ParticleStyle{
                               .sprites = {Sprite(picture)},
                               .colors = {Color::White().WithAlpha(0.85f)},
                               .loop = true,
                               .life = {4, 6},
                               .speed = {180, 340},
                               .size = size,
                               .direction = {258, 282},
                               .spin = {-70, 70},
                               .area = {kDesignSize.x, 0},
                           }));
    }
    return snow;
}

}  // namespace Qelv
