#include "engine/render/scene_painter.h"

#include <algorithm>
#include <tuple>

#include "engine/canvas/canvas.h"
#include "engine/render/immediate_gui_host.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_index.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

/// Distances closer than this count as equal, so that rounding never swaps two things from frame to frame.
constexpr float kDistanceStep = 1e-4f;

template <class T>
T* IfEnabled(T* component) {
    return component && component->IsEnabled() ? component : nullptr;
}

Rect Viewport() {
    return {Screen::ToWindow({0, Screen::Height()}), Screen::ToWindow({Screen::Width(), 0})};
}

}  // namespace

const DrawList& ScenePainter::Paint() {
    m_GroupCount = 0;
    Collect(Scene::Root(), {.group = NewGroup()});
    // Letters that found no room in the atlas were left out, so the frame is painted again once there is room.
    do {
        PaintCameras();
    } while (GlyphAtlas::Current().MakeRoom());
    ImmediateGuiHost::Current().Paint(m_List);
    m_List.Finish();
    return m_List;
}

void ScenePainter::Collect(const Node& node, Inherited inherited) {
    if (!Inherit(node, inherited)) return;
    for (Drawable* drawable : node.visuals.drawables) {
        if (!drawable->IsEnabled() || drawable->color.a <= 0) continue;
        Enter(node, {.drawable = drawable, .inherited = inherited}, drawable->sortingLayer, drawable->sortingOrder);
    }
    for (const auto& child : node.ChildList()) {
        if (child->ActiveSelf()) Collect(*child, inherited);
    }
}

/// Adds the node's own say to what it inherits; false when nothing on or below it can show.
bool ScenePainter::Inherit(const Node& node, Inherited& inherited) {
    if (node.LocalScale().x == 0 || node.LocalScale().y == 0) return false;
    inherited.isAmbient = inherited.isAmbient || node.visuals.isAmbient;
    if (const CanvasGroup* group = IfEnabled(node.visuals.group)) inherited.alpha *= Clamp01(group->alpha);
    if (inherited.alpha <= 0) return false;

    if (const Canvas* canvas = node.visuals.canvas) {
        if (!canvas->IsEnabled()) return false;
        if (canvas->IsRoot()) inherited.camera = &canvas->RootCamera();
        if (canvas->IsRoot() || !inherited.canvas) inherited.canvas = &node;
        if (canvas->IsRoot() || canvas->overrideSorting) {
            inherited.layer = canvas->sortingLayer;
            inherited.order = canvas->sortingOrder;
            inherited.group = 0;
        }
    }
    if (IfEnabled(node.visuals.clip)) {
        const Rect own = node.WorldRect(), outer = inherited.clip.value_or(own);
        inherited.clip = {glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
        if (inherited.clip->Size().x <= 0 || inherited.clip->Size().y <= 0) return false;
    }
    if (const SortingGroup* sorting = IfEnabled(node.visuals.sorting)) {
        const std::size_t members = NewGroup();
        Enter(node, {.members = members, .inherited = inherited}, sorting->sortingLayer, sorting->sortingOrder);
        inherited.group = members;
    }
    return true;
}

void ScenePainter::Enter(const Node& node, Entry entry, int layer, int order) {
    entry.inherited.layer += layer;
    entry.inherited.order += order;
    entry.position = (entry.inherited.canvas ? *entry.inherited.canvas : node).Position();
    m_Groups[entry.inherited.group].push_back(entry);
}

std::size_t ScenePainter::NewGroup() {
    if (m_GroupCount == m_Groups.size()) m_Groups.emplace_back();
    m_Groups[m_GroupCount].clear();
    return m_GroupCount++;
}

void ScenePainter::PaintCameras() {
    m_List.Begin(Viewport(), Screen::WindowSize());
    PaintBackdrop();
    for (const Camera* camera : Camera::All()) {
        Painter painter(m_List, *camera);
        PaintGroup(0, *camera, painter);
    }
}

/// Fills the window behind the bars, so that a wide window shows a picture around the game and not flat colour.
void ScenePainter::PaintBackdrop() {
    constexpr float kBrightness = 0.72f;
    const Sprite picture = Screen::Backdrop();
    const Vec2 window = Screen::WindowSize();
    if (!picture || Screen::Size() == window) return;
    // Cut to the window's shape from the middle of the picture, so that it is never squeezed.
    const Vec2 shape = picture.Size() / window;
    const Vec2 shown = window * std::min(shape.x, shape.y) / picture.Size();
    const SpriteIndex::Place& place = SpriteIndex::Current().pictures.at(picture.Index()).places[0];
    const Vec2 middle = (place.from + place.to) / 2.0f, half = (place.to - place.from) * shown / 2.0f;
    const glm::u8vec4 dim(glm::u8vec3(kBrightness * 255), 255);
    // Window pixels run down and a picture's places up.
    const Vertex corners[] = {{{0, 0}, dim, {middle.x - half.x, middle.y + half.y}},
                              {{window.x, 0}, dim, middle + half},
                              {window, dim, {middle.x + half.x, middle.y - half.y}},
                              {{0, window.y}, dim, middle - half}};
    m_List.AddPolygon(place.page, corners, {{0, 0}, window});
    m_List.EndShape();
}

void ScenePainter::PaintGroup(std::size_t group, const Camera& camera, Painter& painter) {
    // Entries lie in hierarchy order, so their addresses settle ties.
    std::vector<std::tuple<int, int, int, const Entry*>> ordered;
    for (const Entry& entry : m_Groups[group]) {
        const Inherited& inherited = entry.inherited;
        const bool isSeen =
            inherited.camera ? inherited.camera == &camera : !entry.drawable || camera.Sees(entry.drawable->node());
        if (!isSeen) continue;
        const int nearness = RoundToInt(-painter.DistanceTo(entry.position) / kDistanceStep);
        ordered.emplace_back(inherited.layer, inherited.order, nearness, &entry);
    }
    if (!std::ranges::is_sorted(ordered)) std::ranges::sort(ordered);

    for (const auto& key : ordered) {
        const Entry& entry = *std::get<const Entry*>(key);
        if (!entry.drawable) {
            PaintGroup(entry.members, camera, painter);
            continue;
        }
        const auto& clip = entry.inherited.clip;
        painter.Begin(entry.drawable->node(), entry.inherited.alpha, clip ? &*clip : nullptr);
        m_List.SetAmbient(entry.inherited.isAmbient || entry.drawable->IsAmbient());
        Guard("drawing", [&] { entry.drawable->Draw(painter); });
        m_List.EndShape();
    }
}

}  // namespace engine
