/*
 * Builds the wheel popup's widgets and stores references to them in the popup's fields. BuildView
 * stacks three parts in one overlay: the wheel, the progress row and the button area. What turns
 * hangs under the popup's `spin` node, and what stays still hangs beside it. Several widgets start
 * hidden and stay so until the popup's state calls for them.
 */
#include <cmath>

#include "features/lucky_wheel/lucky_wheel_item.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "ui/kit/kit.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

constexpr float kWheelSize = 900;
constexpr float kItemRadius = 285;
constexpr float kLightRadius = 425;
constexpr int kLights = 16;

// Measures counter-clockwise from the right: 90 degrees with radius 285 gives (0, 285), straight
// above the centre.
Vec2 OnCircle(float degrees, float radius) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians) * radius, std::sin(radians) * radius};
}

LuckyWheelItem& AddSegment(const kit::Box& face, int index) {
    const float angle = PopupLuckyWheel::SegmentAngle(index);
    const auto segment = face.Group("item", {200, 240}).At(anchor::Centre, OnCircle(angle, kItemRadius));
    // Turns the segment so that its upper side faces outward: index 0 sits at 90 degrees and stays
    // upright, index 2 sits at 0 and is turned by -90.
    segment->SetLocalEuler({0, 0, angle - 90});
    auto& item = segment.Add<LuckyWheelItem>();
    item.light = segment.Glow(300).At(anchor::Centre).Hidden();
    const auto container = segment.Group("iconContainer", {200, 240});
    item.iconContainer = container;
    item.icon = container.Picture("", 130).At(anchor::Centre, {0, 30});
    item.textQuantity = container.Label("x1", theme::Number).At(anchor::Centre, {0, -70});
    item.highlightColor = theme::Gold;
    return item;
}

void AddWheel(PopupLuckyWheel& popup, const kit::Box& column) {
    const auto area = column.Group("panelWheel", Vec2(kWheelSize + 60));
    popup.panelWheel = area;
    const auto spin = area.Group("spin", Vec2(kWheelSize)).At(anchor::Centre);
    popup.spin = spin;
    spin.Picture("wheel_face", kWheelSize);
    // SegmentAngle places by the same index that orders `items`, so both must keep the order of
    // the prizes.
    for (int i = 0; i < LuckyWheelConfig::kSegments; ++i) popup.items.push_back(&AddSegment(spin, i));
    // A child of the area, not of `spin`, so it stays put while the wheel turns, as do the bulbs
    // and the pointer below. The offset of 480 is half the area's height, from its bottom edge up
    // to the wheel's centre.
    popup.highlightObj = area.Picture("wheel_highlight").Dock(anchor::Bottom, {0, (kWheelSize + 60) / 2}).Hidden();
    for (int i = 0; i < kLights; ++i) {
        // The half step moves the first bulb from 0 to 11.25 degrees, so the top at 90 falls
        // between the bulbs at 78.75 and 101.25, where the pointer stands.
        const float angle = 360.0f / kLights * (static_cast<float>(i) + 0.5f);
        popup.wheelLights.push_back(area.Picture("wheel_bulb").At(anchor::Centre, OnCircle(angle, kLightRadius)));
    }
    area.Picture("wheel_pointer").At(anchor::Top, {0, -40});
}

void AddProgress(PopupLuckyWheel& popup, const kit::Box& column) {
    const auto row = column.Row().Named("progress");
    row.Picture("wheel_small", 130);
    const auto bar = row.ProgressBar({560, 70}, theme::Purple);
    popup.imgLuckyWheelProgress = bar.fill;
    popup.textLuckyWheelNumber = bar.label;
    // One tag serves as both the object to hide and the text to set.
    const auto spins = row.Tag("x1", theme::Green).Named("spinNumberObj");
    popup.spinNumberObj = spins;
    popup.textSpinNumber = spins;
}

void AddButtons(PopupLuckyWheel& popup, const kit::Box& column) {
    const auto place = column.Group("buttons", {theme::ContentWidth, 200});
    const auto spin = place.Button("btnFree", theme::Green, "Spin").Size(theme::LargeButton).Pulsing();
    popup.btnFree = spin;
    popup.handObj = spin.Hand().At(anchor::Right, {-90, 0}).Hidden();
    popup.btnAds = place.AdButton("btnAds", "Spin").Hidden();
    popup.btnClaim = place.Button("btnClaim", theme::Green, "Claim").Hidden();
    // The 30 is written into the text, so it has to change together with kSpinCost.
    popup.outOfSpinObj = place.Label("Clear wheel goods in your levels: every 30 buy a spin!", theme::Message)
                             .Size(880, 0)
                             .Named("outOfSpinObj")
                             .Hidden();
    popup.counterObj = place.Label("", theme::Caption).Named("counterObj").At(anchor::Bottom).Hidden();
    const auto prize = place.Group("panelGotReward", {300, 200}).Hidden();
    popup.panelGotReward = prize;
    popup.rewardItem = &AddRewardItem(prize, 180);
}

}  // namespace

void BuildView(PopupLuckyWheel& popup) {
    const auto overlay = kit::Overlay(popup, "Lucky Wheel");
    overlay.Rays(1600, theme::Gold.WithAlpha(0.35f)).At(anchor::Centre, {0, 200});
    popup.btnClose = overlay.screen.CloseButton().At(anchor::TopRight, {-90, -theme::HeaderHeight - 60});
    AddWheel(popup, overlay);
    AddProgress(popup, overlay);
    AddButtons(popup, overlay);
}

}  // namespace Qelv
