// What a player can see and reach on the screen.

#include <algorithm>
#include <optional>

#include "core/cheats/debug_gui.h"
#include "driver.h"
#include "engine/input/input.h"
#include "ui/framework/screen_ui.h"

namespace Qelv {
namespace {

Camera* CameraOf(const Node& node) {
    // The first camera that sees the node wins. A node that none sees has no place on the screen.
    for (Camera* camera : Camera::All()) {
        if (camera->Sees(node)) return camera;
    }
    return nullptr;
}

std::optional<Rect> ScreenRect(const Node& node) {
    const Camera* camera = CameraOf(node);
    if (!camera) return std::nullopt;
    const Rect world = node.WorldRect();
    const float z = node.Position().z;
    return Rect{Vec2(camera->WorldToScreen({world.min, z})), Vec2(camera->WorldToScreen({world.max, z}))};
}

/// A window pixel at which a finger reaches the node: its middle when that is free.
std::optional<Vec2> TouchPoint(const Node& node) {
    // The middle comes first, then points nearer the edges: on a node 100 wide, x is tried at 50,
    // 20 and 80. A node whose middle is covered can thus still be reached.
    static constexpr Vec2 kTries[] = {{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f}};
    const auto* control = node.Find<Control>();
    const std::optional<Rect> rect = ScreenRect(node);
    if (!rect || !node.ActiveInHierarchy() || (control && !control->IsInteractable())) return std::nullopt;
    for (const Vec2 fraction : kTries) {
        const Vec2 point = rect->min + rect->Size() * fraction;
        // A node that handles pointers must be the handler found at the point; for others,
        // whatever is hit there counts. A control has to be reached itself, while for a plain node
        // a hit inside it is enough.
        const Node* reached = node.Find<IPointerHandler>() ? Input::HandlerAt(point) : Input::HitTest(point);
        if (reached && (control ? reached == &node : reached->IsInside(node))) return Screen::ToWindow(point);
    }
    return std::nullopt;
}

// Searches depth first for the first node of this name that can be reached, not just the first of
// this name, so a covered namesake doesn't hide a free one. Inactive branches are skipped whole.
std::optional<Vec2> TouchPointOfNamed(const Node& from, const std::string& name) {
    if (!from.ActiveSelf()) return std::nullopt;
    std::optional<Vec2> point = from.name == name ? TouchPoint(from) : std::nullopt;
    for (const auto& child : from.ChildList()) {
        if (!point) point = TouchPointOfNamed(*child, name);
    }
    return point;
}

/// A node of the scene, or a widget of the debug panel, which is drawn over it.
std::optional<Vec2> TouchPointOf(const std::string& name) {
    // The scene is asked first, so a name found in both gives the scene's node if that can be
    // reached.
    const std::optional<Vec2> point = TouchPointOfNamed(Scene::Root(), name);
    return point ? point : gui::PlaceOf(name);
}

}  // namespace

bool Driver::CanReach(const std::string& name) const {
    return TouchPointOf(name).has_value();
}

void Driver::Tap(const std::string& name) {
    const std::optional<Vec2> point = TouchPointOf(name);
    if (!point) Fail(fmt::format("no finger can reach {} (showing: {})", name, fmt::join(Showing(), ", ")));
    TapAt(*point);
}

void Driver::TapWhenReady(const std::string& name, float seconds) {
    // A button that is still flying in would be gone from under the finger by the release.
    std::optional<Vec2> last;
    // Compares the point with that of the previous test, so it takes two sightings in a row less
    // than 2 pixels apart. A frame in which the node can't be reached starts the count again.
    const auto isSteady = [&] {
        const std::optional<Vec2> now = TouchPointOf(name), before = std::exchange(last, now);
        return now && before && glm::length(*now - *before) < 2;
    };
    // Running out of time isn't an error here: Tap still tries, and fails only if the node can't
    // be reached at that moment.
    WaitUntil(isSteady, seconds);
    Tap(name);
}

std::vector<Driver::Reachable> Driver::Buttons() const {
    std::vector<Reachable> buttons;
    for (const Control& control : Scene::FindAll<Control>()) {
        const std::optional<Vec2> point = TouchPoint(control.node());
        // A mirrored node can have its corners swapped on the screen, which makes the size
        // negative; abs gives the plain extent.
        if (point) buttons.push_back({control.node().name, *point, glm::abs(ScreenRect(control.node())->Size())});
    }
    // The debug panel is drawn over the scene, which takes no touches while it shows.
    for (const gui::Place& place : gui::AllPlaces()) buttons.push_back({place.name, place.centre, place.size});
    return buttons;
}

bool Driver::IsVisible(const Text& text) {
    const std::optional<Rect> rect = ScreenRect(text.node());
    if (!rect || !text.IsEnabled() || text.color.a <= 0 || text.node().WorldScale().x == 0) return false;
    // Climbs from the text to the root, since a fully faded group or a clip area elsewhere on any
    // level hides it. Partly faded or partly clipped text still counts as visible.
    for (const Node* above = &text.node(); above; above = above->Parent()) {
        if (above->visuals.group && above->visuals.group->alpha <= 0) return false;
        if (above->visuals.clip && !above->WorldRect().Overlaps(text.node().WorldRect())) return false;
    }
    // Overlapping the window in part is enough. What is drawn over the text isn't considered.
    return rect->Overlaps({{0, 0}, Screen::Size()});
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const Text& text : Scene::FindAll<Text>()) {
        if (!text.text.empty() && IsVisible(text)) texts.push_back(text.PlainText());
    }
    return texts;
}

std::vector<std::string> Driver::Showing() const {
    std::vector<std::string> names;
    for (const ScreenUI& screen : Scene::FindAll<ScreenUI>()) {
        if (screen.IsShow) names.push_back(screen.TypeName());
    }
    return names;
}

bool Driver::IsShowing(const std::string& className) const {
    return std::ranges::count(Showing(), className) > 0;
}

}  // namespace Qelv
