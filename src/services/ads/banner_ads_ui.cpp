/*
 * Sizes the strip kept free for the banner and shifts the registered nodes by each change in its
 * height, so that they stay clear of it. It also builds that strip and the white placeholder.
 */
#include "services/ads/banner_ads_ui.h"

#include "core/core.h"
#include "engine/scene/made.h"

namespace Qelv {
namespace {

constexpr float kMinHeight = 100, kMaxHeight = 400;
constexpr float kFixedHeight = 150;

Node& AddBottomStrip(Node& parent, std::string name) {
    Node& strip = parent.AddChild(std::move(name));
    strip.SetAnchors(anchor::BottomLeft, anchor::BottomRight).SetPivot(anchor::Bottom);
    return strip.SetSizeDelta({0, BannerAdsUI::kUsualHeight});
}

}  // namespace

void BannerAdsUI::SetSize(float size) {
    const bool hasNavigation = Shared::Game().isHaveNavigation;
    if (isDisableOnNavigation && hasNavigation) return;

    const bool isCollapsed = Shared::PlayerData().isNoAds && !hasNavigation;
    // A size of 50 becomes 100 and one of 500 becomes 400. isFixSize counts only while the strip
    // is collapsed.
    const float height = !isCollapsed ? std::clamp(size, kMinHeight, kMaxHeight) : isFixSize ? kFixedHeight : 0;
    // Must run before the strip is resized, because Height() still has to give the old height:
    // going from 150 to 250 raises each node by 100.
    for (const auto& other : m_KeptAbove) {
        if (other) Raise(other, height - Height());
    }
    node().SetSizeDelta({node().SizeDelta().x, height});
}

BannerAdsUI& BannerAdsUI::KeepAbove(NodeArg other) {
    m_KeptAbove.emplace_back(*other);
    Raise(*other, Height());
    return *this;
}

void BannerAdsUI::Raise(Node& other, float distance) {
    if (other.AnchorMin().y != other.AnchorMax().y) {
        other.SetSizeDelta(other.SizeDelta() - Vec2(0, distance));
        // Shrinking by 100 with a pivot of 0.5 lowers the top edge by 50 and lifts the bottom by
        // 50; moving up by 50 then restores the top and leaves the bottom 100 higher.
        distance *= 1 - other.Pivot().y;
    }
    other.SetAnchoredPosition(other.AnchoredPosition() + Vec2(0, distance));
}

BannerAdsUI& AddBannerStrip(NodeArg parent) {
    return Made<BannerAdsUI>::Note(AddBottomStrip(*parent, "BannerStrip").Add<BannerAdsUI>());
}

BannerAds& BannerAds::Create(NodeArg parent) {
    Node& placeholder = AddBottomStrip(*parent, "CanvasBanner");
    placeholder.Add<Image>();
    return placeholder.Add<BannerAds>();
}

}  // namespace Qelv
