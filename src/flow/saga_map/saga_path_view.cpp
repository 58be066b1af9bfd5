#include <numbers>
#include "modes/balloon/screens/special_level_object.h"

#include "flow/saga_map/saga_path.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"

namespace Qelv {
namespace {

// The size of the themes' path pictures, and the wave of the road in them.
constexpr Vec2 kSegmentSize{1800, 2400};
constexpr float kRoadSwing = 250, kRoadPeriod = 1200;

/// From the middle of the segment.
Vec2 PlaceOnRoad(int index) {
    const float height = (index + 0.5f) * kSegmentSize.y / SagaPath::kLevels;
    return {kRoadSwing * std::sin(2 * std::numbers::pi_v<float> * height / kRoadPeriod), height - kSegmentSize.y / 2};
}

SagaPathItem::Look LookOf(const std::string& kind, const theme::Colour& colour) {
    return {Sprite("map_node_" + kind), Sprite("map_select_" + kind), colour.edge};
}

SagaPathItem& AddLevel(const kit::Box& parent, Vec2 place) {
    const auto box = parent.Group("level", Vec2(180)).At(anchor::Centre, place);
    auto& item = box.Add<SagaPathItem>();
    item.m_currenBg = LookOf("current", theme::Green);
    item.m_unlockBg = LookOf("plain", theme::Blue);
    item.m_MilestoneBg = LookOf("milestone", theme::Purple);

    item.m_AnimCurrent = box.Rays(440, Color::White());
    item.m_imgSelect = box.Picture("map_select_plain");
    // The press dips the face, so that it doesn't fight the selection over the node's scale.
    const auto face = box.Picture("map_node_plain").Tappable("face");
    item.m_Bg = face;
    item.button = face;
    item.textLevel = face.Label("", theme::Action).Size(124, 0);
    item.m_Lockobj = box.Picture("lock", 76).At(anchor::BottomRight, {-22, 30});
    const auto chest = box.Picture("chest_closed", 170).At(anchor::Centre, {-185, 30});
    chest.Add<kit::Bob>(Vec2{0, 16}, 1.8f);
    item.m_Milestone = chest;
    // Special levels fall on the road's right crest: a marker to their left stays clear of the map's right column
    // and of the window's edge, and never meets a milestone's chest, whose levels are never special.
    item.m_SpecialLevelObj = AddSpecialLevelMarker(box.node(), {-185, 30});
    return item;
}

void BuildSegment(Node& node) {
    auto& path = node.Add<SagaPath>();
    const auto scenery = kit::Box(node).Group("scenery", kSegmentSize);
    path.scenery = scenery;

    const auto below = scenery.Picture("", kSegmentSize).At(anchor::Centre, {0, -kSegmentSize.y});
    const auto above = scenery.Picture("", kSegmentSize).At(anchor::Centre, {0, kSegmentSize.y});
    path.header = below;
    path.bgPiece = below;
    path.footer = above;
    path.topPiece = above;
    above.Picture("map_clouds").Dock(anchor::Bottom, {0, -40});
    below.Picture("map_light_road");

    path.pathUI = scenery.Picture("", kSegmentSize);
    path.lightRoad = scenery.Picture("map_light_road");
    path.lightRoad->fill = Image::Fill::Vertical;
    path.objects = scenery.Picture("");
    path.transitionObject = scenery.Picture("").At(anchor::Top);
    path.transitionObjectBot = scenery.Picture("").At(anchor::Bottom);

    // Above the next segment's scenery, which is drawn after this one.
    const auto levels = scenery.Group("levels");
    levels.Add<Canvas>(1);
    for (int index = 0; index < SagaPath::kLevels; ++index)
        path.listItem.push_back(AddLevel(levels, PlaceOnRoad(index)));
}

}  // namespace

Template SagaPathTemplate() {
    return Template("SagaPath", BuildSegment);
}

}  // namespace Qelv
