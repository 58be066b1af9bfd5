/*
 * Keeps the enabled colliders in the order they were enabled and answers ray casts, box sweeps and
 * overlaps by walking that list. Ray tests take the ray into the node's own space and test a plain
 * shape there, yet give distances along the original ray. Query filters by layer and sorts what
 * such a test reports. Box sweeps and flat overlaps work on upright bounds in world space instead.
 * Flat boxes also compare their contacts with those of the step before to raise onStay and onExit.
 */
#include "engine/collision/collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/run_local.h"

namespace engine {
namespace {

struct Colliders {
    std::vector<Collider*> enabled;
};

/// The ray in the node's own space, with distances along it unchanged; nothing for a node of no size.
std::optional<Ray> IntoLocal(const Node& node, const Ray& ray) {
    // The direction isn't brought back to unit length after the division, which is what keeps
    // distances unchanged: at scale 2 a direction of 1 becomes 0.5, so a face 5 local units away
    // is met at 10.
    const Vec3 scale = node.WorldScale();
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    const Vec3 depthKept{scale.x, scale.y, scale.z != 0 ? scale.z : 1};
    const Quat inverse = glm::conjugate(node.Rotation());
    return Ray{inverse * (ray.origin - node.Position()) / depthKept, inverse * ray.direction / depthKept};
}

// Cuts the ray by the two faces on each axis and keeps the stretch inside all three. With the
// centre 10 ahead, a half size of 2 and a step of 1, that is 8 to 12, so 8 is returned. As `enter`
// starts at 0, a ray from inside gives 0 and a box behind is missed.
std::optional<float> IntersectBox(const std::optional<Ray>& ray, Vec3 centre, Vec3 halfSize) {
    if (!ray) return std::nullopt;
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toCentre = centre[axis] - ray->origin[axis], step = ray->direction[axis];
        if (std::abs(step) < 1e-9f) {
            if (std::abs(toCentre) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float reach = halfSize[axis] / std::abs(step);
        enter = std::max(enter, toCentre / step - reach);
        leave = std::min(leave, toCentre / step + reach);
    }
    // Equality must count as a hit: a flat box has no depth, so its z axis gives both ends the
    // same value.
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> IntersectSphere(Vec3 fromCentre, Vec3 direction, float radius) {
    const float a = glm::dot(direction, direction), b = glm::dot(fromCentre, direction);
    const float outside = glm::dot(fromCentre, fromCentre) - radius * radius;
    if (outside <= 0) return 0.0f;
    const float discriminant = b * b - a * outside;
    // A zero direction, as from a ray straight down a capsule, makes b 0 and returns here, before
    // the division by a.
    if (b >= 0 || discriminant < 0) return std::nullopt;
    return (-b - std::sqrt(discriminant)) / a;
}

Vec3 UprightHalfSize(const Pose& pose, Vec3 size) {
    return (glm::abs(pose.x * size.x) + glm::abs(pose.y * size.y) + glm::abs(pose.z * size.z)) * 0.5f;
}

template <class Test>
std::vector<Hit> Query(std::uint32_t layerMask, Test distanceTo) {
    std::vector<Hit> hits;
    for (Collider* collider : RunLocal<Colliders>().enabled) {
        if (!((layerMask >> collider->node().Layer()) & 1)) continue;
        // Inserting at the front puts the last enabled first, and the stable sort keeps that order
        // for equal distances.
        if (const std::optional<float> distance = distanceTo(*collider))
            hits.insert(hits.begin(), {collider, *distance});
    }
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

}  // namespace

void Collider::OnEnable() {
    RunLocal<Colliders>().enabled.push_back(this);
}
void Collider::OnDisable() {
    std::erase(RunLocal<Colliders>().enabled, this);
}

Rect BoxCollider2D::Bounds() const {
    const Pose& pose = node().WorldPose();
    return Rect::Around(Vec2(pose.Point({offset, 0})), Vec2(UprightHalfSize(pose, {size, 0})) * 2.0f);
}

bool BoxCollider2D::IsTouching(const BoxCollider2D& other) const {
    return IsActiveAndEnabled() && other.IsActiveAndEnabled() && Bounds().Overlaps(other.Bounds());
}

std::optional<float> BoxCollider2D::Intersect(const Ray& ray) const {
    return IntersectBox(IntoLocal(node(), ray), {offset, 0}, {size * 0.5f, 0});
}

void BoxCollider2D::FixedUpdate() {
    if (onStay.IsEmpty() && onExit.IsEmpty()) return;
    // Gathered in full before a signal is raised, since a listener may enable or disable colliders
    // and so change the list being walked.
    std::vector<Ref<BoxCollider2D>> touching;
    const Rect bounds = Bounds();
    for (Collider* collider : RunLocal<Colliders>().enabled) {
        auto* other = dynamic_cast<BoxCollider2D*>(collider);
        if (other && other != this && bounds.Overlaps(other->Bounds())) touching.emplace_back(other);
    }
    for (const Ref<BoxCollider2D>& other : std::exchange(m_Contacts, touching)) {
        if (other && std::find(touching.begin(), touching.end(), other) == touching.end()) onExit(other);
    }
    for (BoxCollider2D& other : touching) onStay(other);
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    return IntersectBox(IntoLocal(node(), ray), centre, size * 0.5f);
}

std::optional<float> CapsuleCollider::Intersect(const Ray& worldRay) const {
    const std::optional<Ray> ray = IntoLocal(node(), worldRay);
    if (!ray) return std::nullopt;
    const Vec3 origin = ray->origin - centre, flat{1, 0, 1};
    const float capHeight = std::max(height / 2 - radius, 0.0f);
    // Seen from above, the side is a circle.
    std::optional<float> nearest = IntersectSphere(origin * flat, ray->direction * flat, radius);
    // The circle test treats the side as endless, so a hit above or below the straight part is
    // dropped and left to the caps.
    if (nearest && std::abs(origin.y + ray->direction.y * *nearest) > capHeight) nearest.reset();
    for (const float y : {-capHeight, capHeight}) {
        const std::optional<float> cap = IntersectSphere(origin - Vec3(0, y, 0), ray->direction, radius);
        if (cap && (!nearest || *cap < *nearest)) nearest = cap;
    }
    return nearest;
}

std::vector<Hit> Collision::Raycast(const Ray& ray, std::uint32_t layerMask) {
    return Query(layerMask, [&](const Collider& collider) { return collider.Intersect(ray); });
}

std::vector<Hit> Collision::BoxCast(const Ray& ray, Vec3 halfSize, float maxDistance, std::uint32_t layerMask) {
    return Query(layerMask, [&](const Collider& collider) -> std::optional<float> {
        const auto* box = dynamic_cast<const BoxCollider*>(&collider);
        if (!box) return std::nullopt;
        const Pose& pose = box->node().WorldPose();
        // Growing the target by the moving box's half size lets a single ray stand for the sweep:
        // half sizes 2 and 1 with centres 10 apart meet at 7.
        const auto distance = IntersectBox(ray, pose.Point(box->centre), UprightHalfSize(pose, box->size) + halfSize);
        return distance && *distance <= maxDistance ? distance : std::nullopt;
    });
}

}  // namespace engine
