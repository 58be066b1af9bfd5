#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ClipRect;
class Drawable;
class SortingGroup;

/// Points of a rectangle, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

/// Maps a node's own space into the world: three axes and an origin.
struct Pose {
    Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, origin{};

    Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Point(Vec3 p) const { return origin + Direction(p); }
};

enum class Search { ActiveOnly, IncludeInactive };

/// One object of the scene tree, for the world and the UI alike: a pose, a rectangle, children and components.
/// The rectangle is empty and centred until it is set, so for world objects anchored and local position agree.
class Node final : public Object {
public:
    ~Node() override;

    std::string name;

    // --- Tree
    /// A new active child, last among its siblings, on this node's layer.
    Node& AddChild(std::string name = {});
    /// Null at the top of the tree.
    Node* Parent() const;
    /// A null parent is the top of the tree. Without `keepWorldPose` the anchored position, rotation and scale stay.
    void SetParent(Node* parent, bool keepWorldPose = true);
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Node& Child(int index) const;
    /// The first node of that name below this one, inactive ones included.
    Node* FindChild(std::string_view name) const;
    bool IsInside(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Deactivates the node now; it is gone, with all below it, at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return m_IsDoomed; }
    /// Moves the node to the top of the tree, where a scene load leaves it alone.
    void KeepAcrossLoads();

    bool ActiveSelf() const { return m_IsActiveSelf; }
    bool ActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    Node& SetActive(bool isActive);

    /// 0 to 31; a camera draws the layers of its mask. Setting it also sets everything below.
    int Layer() const { return m_Layer; }
    Node& SetLayer(int layer);

    // --- Components
    template <class T, class... Args>
    T& Add(Args&&... args) {
        const Construction construction(*this);
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a T (a base class or interface will do), or null.
    template <class T>
    T* Find() const {
        for (const auto& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) FailMissing(typeid(T));
        return *found;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return FindAllOf<T>(false, Search::IncludeInactive);
    }
    /// On this node and below, in hierarchy order.
    template <class T>
    std::vector<Ref<T>> FindAllBelow(Search search = Search::ActiveOnly) const {
        return FindAllOf<T>(true, search);
    }
    /// Fills a list for each kind with its components on this node and below, in hierarchy order, in one walk: for
    /// those that need several kinds from a large tree.
    template <class... T>
    void CollectBelow(Search search, std::vector<Ref<T>>&... lists) const {
        VisitComponents(true, search, [&](Component* component) {
            (CollectInto(component, lists), ...);
            return true;
        });
    }
    template <class T>
    T* FindBelow(Search search = Search::ActiveOnly) const {
        T* found = nullptr;
        VisitComponents(true, search, [&](Component* component) { return !(found = dynamic_cast<T*>(component)); });
        return found;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* FindAbove() const {
        for (const Node* node = this; node; node = node->m_Parent) {
            if (T* found = node->Find<T>()) return found;
        }
        return nullptr;
    }

    // --- Pose
    Vec3 Position() const { return WorldPose().origin; }
    Node& SetPosition(Vec3 position);
    Vec3 LocalPosition() const;
    Node& SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return m_Scale; }
    Node& SetLocalScale(Vec3 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    /// The product of the scales from the top of the tree down.
    Vec3 WorldScale() const;
    Quat Rotation() const;
    Node& SetRotation(Quat rotation);
    Quat LocalRotation() const { return m_Rotation; }
    Node& SetLocalRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Node& SetEuler(Vec3 degrees) { return SetRotation(FromEuler(degrees)); }
    Vec3 LocalEuler() const { return ToEuler(m_Rotation); }
    Node& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(FromEuler(degrees)); }
    const Pose& WorldPose() const;
    Vec3 ToWorld(Vec3 local) const { return WorldPose().Point(local); }
    /// An axis of scale 0 gives 0.
    Vec3 ToLocal(Vec3 world) const;

    // --- Rectangle
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return Vec2(m_Anchored); }
    Node& SetAnchoredPosition(Vec2 position);
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return m_Pivot; }
    Node& SetPivot(Vec2 pivot);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return m_SizeDelta; }
    Node& SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const;
    Node& SetSize(Vec2 size);
    /// Anchors the pivot at one point of the parent, with this offset and size.
    Node& Place(Vec2 anchorPoint, Vec2 offset, Vec2 size);
    /// Fills the parent, less the insets.
    Node& Stretch(Insets insets = {});
    /// In the node's own space, where the pivot is the origin.
    Rect LocalRect() const;
    Rect WorldRect() const;

    /// What drawing and hit tests ask of every node in every frame, kept at hand by those components themselves.
    struct Visuals {
        std::vector<Drawable*> drawables;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        ClipRect* clip = nullptr;
        SortingGroup* sorting = nullptr;
        /// Moves by itself as decoration (a turning glow, a twinkle), it and all below: while nothing else changes,
        /// that is drawn at a lower rate.
        bool isAmbient = false;
    };
    Visuals visuals;
    /// The children in place, for walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& ChildList() const { return m_Children; }

private:
    friend class Component;
    friend class Scene;

    /// Tells the component being constructed which node it is on.
    struct Construction {
        explicit Construction(Node& node);
        ~Construction();
        Node* previous;
    };

    Node(std::string name, Node* parent);
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<Component*> Components(bool andBelow, Search search) const;
    /// Hands `visit` the components of this node and, if `andBelow`, of those below it, in hierarchy order, until it
    /// says false; false then.
    template <class Visit>
    bool VisitComponents(bool andBelow, Search search, const Visit& visit) const {
        if (search == Search::ActiveOnly && !m_IsActiveInHierarchy) return true;
        for (const auto& component : m_Components) {
            if (!visit(component.get())) return false;
        }
        if (!andBelow) return true;
        for (const auto& child : m_Children) {
            if (!child->m_IsDoomed && !child->VisitComponents(true, search, visit)) return false;
        }
        return true;
    }
    template <class T>
    static void CollectInto(Component* component, std::vector<Ref<T>>& list) {
        if (T* one = dynamic_cast<T*>(component)) list.emplace_back(one);
    }
    template <class T>
    std::vector<Ref<T>> FindAllOf(bool andBelow, Search search) const {
        std::vector<Ref<T>> found;
        VisitComponents(andBelow, search, [&](Component* component) {
            if (T* one = dynamic_cast<T*>(component)) found.emplace_back(one);
            return true;
        });
        return found;
    }
    [[noreturn]] void FailMissing(const std::type_info& type) const;
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& affected);
    Vec2 AnchorPoint() const;
    Node& Invalidate();

    // Components go before the visuals that they unregister from.
    std::vector<std::unique_ptr<Component>> m_Components;
    std::vector<std::unique_ptr<Node>> m_Children;
    Node* m_Parent;
    Vec3 m_Anchored{};
    Vec3 m_Scale{1};
    Quat m_Rotation = kNoRotation;
    Vec2 m_AnchorMin = anchor::Centre, m_AnchorMax = anchor::Centre, m_Pivot = anchor::Centre, m_SizeDelta{};
    mutable Pose m_Pose;
    mutable bool m_IsPoseStale = true;
    int m_Layer = 0;
    /// Counts deactivations, by which routines notice that theirs is over.
    unsigned m_Activation = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActiveInHierarchy = true;
    bool m_IsDoomed = false;
    bool m_IsKept = false;

    friend class RoutineRunner;
};

/// A parameter that takes a node, or a component standing for its node, by reference or by Ref.
class NodeArg {
public:
    NodeArg(Node& node) : m_Node(node) {}
    NodeArg(const Component& component) : m_Node(component.node()) {}
    template <class T>
    NodeArg(const Ref<T>& ref) : NodeArg(*ref) {}

    Node& operator*() const { return m_Node; }
    Node* operator->() const { return &m_Node; }

private:
    Node& m_Node;
};

}  // namespace engine
