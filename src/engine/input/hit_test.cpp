// What lies under a point of the screen.

#include <optional>
#include <ranges>
#include <tuple>

#include "engine/canvas/canvas.h"
#include "engine/collision/collider.h"
#include "engine/input/hit_test.h"
#include "engine/render/drawable.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Finds the topmost graphic that takes touches, by the same order in which they are drawn.
class GraphicSearch {
public:
    explicit GraphicSearch(Vec2 screenPoint) : m_ScreenPoint(screenPoint) { Visit(Scene::Root(), {}); }

    Node* Result() const { return m_Best; }

private:
    /// What a node inherits from those above it.
    struct Context {
        const Camera* camera = nullptr;
        Vec3 worldPoint{};
        int layer = 0, order = 0;
    };

    static bool Covers(const Node& node, Vec3 worldPoint) {
        const Vec3 scale = node.WorldScale();
        return scale.x != 0 && scale.y != 0 && node.LocalRect().Contains(Vec2(node.ToLocal(worldPoint)));
    }

    /// Looking for a component is slow, so this is asked only of the few graphics under the point.
    static bool TakesTouches(const Node& node) {
        for (const Node* above = &node; above; above = above->Parent()) {
            if (const auto* raycaster = above->Find<Raycaster>()) return raycaster->IsEnabled();
        }
        return true;
    }

    void EnterCanvas(const Canvas& canvas, Context& context) const {
        if (canvas.IsRoot()) {
            context.camera = &canvas.RootCamera();
            context.worldPoint = context.camera->ScreenToWorld({m_ScreenPoint, 0});
        }
        if (canvas.IsRoot() || canvas.overrideSorting) {
            context.layer = canvas.sortingLayer;
            context.order = canvas.sortingOrder;
        }
    }

    void Offer(Node& node, const Drawable& drawable, const Context& context) {
        if (!drawable.raycastTarget || !drawable.IsEnabled()) return;
        if (!context.camera || !context.camera->IsActiveAndEnabled() || !context.camera->Sees(node)) return;
        const std::tuple rank{context.camera->depth, context.layer + drawable.sortingLayer,
                              context.order + drawable.sortingOrder};
        if ((m_Best && rank < m_BestRank) || !Covers(node, context.worldPoint) || !TakesTouches(node)) return;
        m_Best = &node;
        m_BestRank = rank;
    }

    void Visit(Node& node, Context context) {
        const Node::Visuals& visuals = node.visuals;
        if (!node.ActiveSelf() || (visuals.canvas && !visuals.canvas->IsEnabled())) return;
        if (visuals.group && visuals.group->IsEnabled() && !visuals.group->blocksRaycasts) return;
        if (visuals.canvas) EnterCanvas(*visuals.canvas, context);
        if (visuals.clip && visuals.clip->IsEnabled() && !Covers(node, context.worldPoint)) return;
        for (const Drawable* drawable : visuals.drawables) Offer(node, *drawable, context);
        for (const auto& child : node.ChildList()) Visit(*child, context);
    }

    Vec2 m_ScreenPoint;
    Node* m_Best = nullptr;
    std::tuple<float, int, int> m_BestRank;
};

}  // namespace

Node* GraphicAt(Vec2 screenPoint) {
    return GraphicSearch(screenPoint).Result();
}

Node* ColliderAt(Vec2 screenPoint) {
    const std::vector<Camera*> cameras = Camera::All();
    for (const Camera* camera : cameras | std::views::reverse) {
        if (!camera->raycastsColliders) continue;
        const std::vector<Hit> hits = Collision::Raycast(camera->ScreenRay(screenPoint), camera->layerMask);
        // A collider that only serves overlap tests, such as a shelf's, doesn't hide what can be touched behind it.
        for (const Hit& hit : hits) {
            if (HandlerAbove(&hit.collider->node())) return &hit.collider->node();
        }
        if (!hits.empty()) return &hits.front().collider->node();
    }
    return nullptr;
}

Node* HandlerAbove(Node* node) {
    while (node && EnabledOn<IPointerHandler>(*node).empty()) node = node->Parent();
    return node;
}

}  // namespace engine
