/*
 * Keeps the scene tree: who owns whom, in what order, and which nodes are active. A parent owns
 * its children through unique pointers, so moving a node means detaching it from one list and
 * putting it in another. Activity is cached in each node and spread downwards by RefreshActive,
 * which then lets the affected components catch up. Destroying only marks, lists and deactivates a
 * node; its memory stays until the scene lets go of it.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/type_name.h"

namespace engine {

Node::Node(std::string name, Node* parent) : name(std::move(name)), m_Parent(parent) {
    if (!parent) return;
    m_Layer = parent->m_Layer;
    m_IsActiveInHierarchy = parent->m_IsActiveInHierarchy;
}

Node::~Node() {
    m_Children.clear();
    while (!m_Components.empty()) {
        // Out of the list before it ends, so that its destructor finds the node in order.
        const std::unique_ptr<Component> last = std::move(m_Components.back());
        m_Components.pop_back();
    }
}

Node& Node::AddChild(std::string childName) {
    return *m_Children.emplace_back(new Node(std::move(childName), this));
}

// The scene's root has no parent itself, so a node right below it reports null rather than
// exposing the root.
Node* Node::Parent() const {
    return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    Node& target = parent ? *parent : Scene::Root();
    if (&target == m_Parent) return;
    if (target.IsInside(*this)) Fail(name + " can't be put below itself");

    // Read before the move, since all of these follow from the old parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    const Vec2 size = Size();
    // A node that shared its old parent's layer takes on the new one's; one with a layer of its
    // own keeps it.
    if (parent && m_Layer == m_Parent->m_Layer) SetLayer(parent->m_Layer);
    // Detach looks the node up through m_Parent, so that must change only afterwards.
    target.m_Children.push_back(Detach());
    m_Parent = &target;
    Invalidate();
    if (keepWorldPose) {
        const Vec3 parentScale = target.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 2 below a parent of scale 4 becomes 0.5. Where the parent's scale is 0
            // no value would do, and the local scale stays.
            if (parentScale[axis] != 0) m_Scale[axis] = scale[axis] / parentScale[axis];
        }
        SetSize(size).SetRotation(rotation).SetPosition(position);
    }
    // Last, so that callbacks find the node already in its new place and pose.
    RefreshActive();
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : m_Children) children.emplace_back(*child);
    return children;
}

Node& Node::Child(int index) const {
    return *m_Children.at(static_cast<std::size_t>(index));
}

Node* Node::FindChild(std::string_view childName) const {
    for (const auto& child : m_Children) {
        if (child->name == childName) return child.get();
        // Depth first: a match deep below the first child wins over a second child of that name.
        if (Node* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = m_Parent->m_Children;
    // The index counts places with the node taken out: among three children, 3 is clamped to 2,
    // the end. SetAsLastSibling relies on this.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(m_Parent->ChildCount());
}

void Node::Destroy() {
    if (std::exchange(m_IsDoomed, true)) return;
    // Listed before deactivation, whose callbacks can't undo it: SetActive(true) has no effect on
    // a doomed node.
    Scene::Current().m_DoomedNodes.emplace_back(this);
    SetActive(false);
}

void Node::DestroyChildren() {
    // Walks a copy, because callbacks of a dying child may change the list.
    for (Node& child : Children()) child.Destroy();
}

void Node::KeepAcrossLoads() {
    SetParent(nullptr);
    m_IsKept = true;
}

Node& Node::SetActive(bool isActive) {
    m_IsActiveSelf = isActive && !m_IsDoomed;
    RefreshActive();
    return *this;
}

// All flags settle before the first callback, so no component sees a half-switched tree.
void Node::RefreshActive() {
    std::vector<Ref<Component>> affected;
    PropagateActive(affected);
    // A callback may switch nodes again meanwhile; SyncState goes by the current flags, so an
    // entry that is out of date does no harm.
    for (Component& component : affected) component.SyncState();
}

void Node::PropagateActive(std::vector<Ref<Component>>& affected) {
    const bool isActive = m_IsActiveSelf && (!m_Parent || m_Parent->m_IsActiveInHierarchy);
    // Where nothing changes the walk ends: below a child that is itself switched off, activating
    // the parent alters nothing.
    if (std::exchange(m_IsActiveInHierarchy, isActive) == isActive) return;
    // Goes up even if the node is activated again at once, so the earlier activation can still be
    // told apart.
    if (!isActive) ++m_Activation;
    for (const auto& component : m_Components) affected.emplace_back(*component);
    for (const auto& child : m_Children) child->PropagateActive(affected);
}

Node& Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) Fail("there is no layer " + std::to_string(layer));
    m_Layer = layer;
    for (const auto& child : m_Children) child->SetLayer(layer);
    return *this;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_Components.emplace_back(std::move(component));
    // Already in the list here, so Awake can find the component on its node.
    attached.SyncState();
    return attached;
}

std::vector<Component*> Node::Components(bool andBelow, Search search) const {
    std::vector<Component*> found;
    VisitComponents(andBelow, search, [&](Component* component) {
        found.push_back(component);
        return true;
    });
    return found;
}

void Node::FailMissing(const std::type_info& type) const {
    Fail(name + " has no " + ShortTypeName(type));
}

}  // namespace engine
