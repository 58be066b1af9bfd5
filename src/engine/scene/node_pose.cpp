// Where a node is: its pose and its rectangle. The anchored position is what is stored; the rest follows from it.

#include <utility>

#include "engine/scene/node.h"

namespace engine {

// Marks this pose and those below as out of date. Changes of size and pivot come through here too,
// as children are placed by their parent's rectangle.
Node& Node::Invalidate() {
    // Everything below a stale node is stale already.
    if (std::exchange(m_IsPoseStale, true)) return *this;
    for (const auto& child : m_Children) child->Invalidate();
    return *this;
}

// Works the pose out on demand and keeps it. The parent's is brought up to date first, so a fresh
// node never has a stale ancestor; Invalidate needs that to stop early.
const Pose& Node::WorldPose() const {
    if (!m_IsPoseStale) return m_Pose;
    const Pose parent = m_Parent ? m_Parent->WorldPose() : Pose{};
    // Without a rotation the parent's axes only need scaling, which spares the matrix.
    if (m_Rotation == kNoRotation) {
        m_Pose = {parent.x * m_Scale.x, parent.y * m_Scale.y, parent.z * m_Scale.z};
    } else {
        const glm::mat3 axes = glm::mat3_cast(m_Rotation);
        m_Pose = {parent.Direction(axes[0] * m_Scale.x), parent.Direction(axes[1] * m_Scale.y),
                  parent.Direction(axes[2] * m_Scale.z)};
    }
    m_Pose.origin = parent.Point(LocalPosition());
    m_IsPoseStale = false;
    return m_Pose;
}

Vec3 Node::ToLocal(Vec3 world) const {
    // Undoes the steps of WorldPose from the top down: the ancestors, then the offset, the
    // rotation and the scale. The conjugate is the inverse only for a unit quaternion, which
    // SetLocalRotation ensures by normalizing.
    Vec3 local = glm::conjugate(m_Rotation) * ((m_Parent ? m_Parent->ToLocal(world) : world) - LocalPosition());
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = std::abs(m_Scale[axis]) > 1e-12f ? local[axis] / m_Scale[axis] : 0;
    return local;
}

// Where the anchors lie in the parent's space, measured from the parent's pivot. In a parent of
// 100 by 200 with a centred pivot, anchors at the top right give (50, 100). Between spread
// anchors, the node's own pivot picks the point.
Vec2 Node::AnchorPoint() const {
    if (!m_Parent) return {};
    return m_Parent->Size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot - m_Parent->m_Pivot);
}

Node& Node::SetPosition(Vec3 position) {
    return SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

Vec3 Node::LocalPosition() const {
    return m_Anchored + Vec3(AnchorPoint(), 0);
}

Node& Node::SetLocalPosition(Vec3 position) {
    // Stores the offset from the anchors, so a later change of the parent's size moves the node
    // along.
    m_Anchored = position - Vec3(AnchorPoint(), 0);
    return Invalidate();
}

Node& Node::SetLocalScale(Vec3 scale) {
    return std::exchange(m_Scale, scale) == scale ? *this : Invalidate();
}

Vec3 Node::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_Scale : m_Scale;
}

Quat Node::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

Node& Node::SetRotation(Quat rotation) {
    return SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

Node& Node::SetLocalRotation(Quat rotation) {
    m_Rotation = glm::normalize(rotation);
    return Invalidate();
}

Node& Node::SetAnchoredPosition(Vec2 position) {
    if (position == AnchoredPosition()) return *this;
    m_Anchored = {position, m_Anchored.z};
    return Invalidate();
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == m_AnchorMin && max == m_AnchorMax) return *this;
    m_AnchorMin = min;
    m_AnchorMax = max;
    return Invalidate();
}

Node& Node::SetPivot(Vec2 pivot) {
    return std::exchange(m_Pivot, pivot) == pivot ? *this : Invalidate();
}

Node& Node::SetSizeDelta(Vec2 sizeDelta) {
    return std::exchange(m_SizeDelta, sizeDelta) == sizeDelta ? *this : Invalidate();
}

Vec2 Node::Size() const {
    if (m_AnchorMin == m_AnchorMax || !m_Parent) return m_SizeDelta;
    return m_Parent->Size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
}

Node& Node::SetSize(Vec2 size) {
    // The inverse of Size: to be 60 wide across the whole of a parent 100 wide, the delta is -40.
    return SetSizeDelta(m_Parent ? size - m_Parent->Size() * (m_AnchorMax - m_AnchorMin) : size);
}

Node& Node::Place(Vec2 anchorPoint, Vec2 offset, Vec2 size) {
    return SetAnchors(anchorPoint, anchorPoint).SetAnchoredPosition(offset).SetSizeDelta(size);
}

Node& Node::Stretch(Insets insets) {
    const Vec2 taken{insets.left + insets.right, insets.bottom + insets.top};
    SetAnchors(anchor::BottomLeft, anchor::TopRight).SetSizeDelta(-taken);
    // Insets of 10 left and 30 right with a centred pivot give 10 - 20 = -10; in a parent 100
    // wide, the node then spans 10 to 70.
    return SetAnchoredPosition(Vec2(insets.left, insets.bottom) - taken * m_Pivot);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is at 0: a width of 80 with pivot 0.25 runs from -20 to 60.
    return {-size * m_Pivot, size * (1.0f - m_Pivot)};
}

Rect Node::WorldRect() const {
    const Rect local = LocalRect();
    const Pose& pose = WorldPose();
    // The upright box around the turned rectangle: 40 by 10, turned by 90 degrees about z, gives
    // 10 by 40. Absolute values keep mirrored axes from shrinking it.
    const Vec2 size = glm::abs(Vec2(pose.x) * local.Size().x) + glm::abs(Vec2(pose.y) * local.Size().y);
    return Rect::Around(Vec2(pose.Point({local.Centre(), 0})), size);
}

}  // namespace engine
