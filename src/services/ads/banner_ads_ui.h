#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// The room that a layout leaves at its bottom edge, so that the banner ad covers none of its controls. Put it last
/// in a column, or have it keep nodes above itself. It draws nothing: the banner brings its own white ground.
class BannerAdsUI : public BaseBehaviour {
public:
    /// Between the banner and what is above it.
    static constexpr float kMargin = 10;
    /// Until the ad service has told the real height.
    static constexpr float kUsualHeight = 141.25f;

    /// With ads removed, the strip keeps a fixed height instead of collapsing.
    bool isFixSize = false;
    /// The strip stays as it is in the layout with the tab bar.
    bool isDisableOnNavigation = false;

    void SetSize(float size);
    float Height() const { return node().SizeDelta().y; }
    /// Raises the node's bottom edge by the strip's height, now and whenever that changes. A node that is stretched
    /// upwards keeps its top edge; any other moves as a whole.
    BannerAdsUI& KeepAbove(NodeArg other);

private:
    static void Raise(Node& other, float distance);

    std::vector<Ref<Node>> m_KeptAbove;
};

/// A strip across the bottom of `parent`.
BannerAdsUI& AddBannerStrip(NodeArg parent);

/// A white placeholder where the banner will be.
class BannerAds : public Component {
public:
    /// Across the bottom of `parent`, over all that is in it.
    static BannerAds& Create(NodeArg parent);

    void SetBannerHeight(float height) { node().SetSizeDelta({node().SizeDelta().x, height}); }
};

}  // namespace Qelv
