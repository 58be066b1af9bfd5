#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace engine {

/// A shape that queries and the pointer can hit while it is active and enabled. Queries read the current poses;
/// nothing is simulated.
class Collider : public Component {
public:
    /// The distance along the ray to the shape, if it is hit.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A flat box in its node's xy plane. Overlaps use its upright bounds.
class BoxCollider2D : public Collider {
public:
    explicit BoxCollider2D(Vec2 size = {1, 1}, Vec2 offset = {}) : size(size), offset(offset) {}

    Vec2 size, offset;
    /// At each fixed step, for every other flat box that it touches, and once for each that it touches no more.
    Signal<BoxCollider2D&> onStay, onExit;

    Rect Bounds() const;
    /// False unless both are active and enabled.
    bool IsTouching(const BoxCollider2D& other) const;
    std::optional<float> Intersect(const Ray& ray) const override;

private:
    void FixedUpdate() override;

    std::vector<Ref<BoxCollider2D>> m_Contacts;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = {1, 1, 1}, Vec3 centre = {}) : size(size), centre(centre) {}

    Vec3 size, centre;

    std::optional<float> Intersect(const Ray& ray) const override;
};

/// Upright along its node's y axis; `height` includes the two caps.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius, float height, Vec3 centre = {}) : radius(radius), height(height), centre(centre) {}

    float radius, height;
    Vec3 centre;

    std::optional<float> Intersect(const Ray& ray) const override;
};

struct Hit {
    Ref<Collider> collider;
    float distance = 0;
};

/// Results come nearest first; at equal distance, the collider enabled last comes first.
struct Collision {
    static std::vector<Hit> Raycast(const Ray& ray, std::uint32_t layerMask = ~0u);
    /// Sweeps an upright box along the ray against the upright bounds of the box colliders.
    static std::vector<Hit> BoxCast(const Ray& ray, Vec3 halfSize, float maxDistance, std::uint32_t layerMask = ~0u);
};

}  // namespace engine
