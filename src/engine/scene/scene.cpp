/*
 * Owns the node tree and carries its components through the frame. They wait in lists of Refs, so
 * that one destroyed in between reads empty and is skipped: held ones are synced when the
 * outermost Build ends, starting ones get Start before a tick, and ticking ones are called by
 * RunTick. DestroyDoomed removes what is doomed, for EndFrame, Load and Clear.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/run_local.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// Leaves out the node itself: two children, one with a child of its own, make 3.
int CountBelow(const Node& node) {
    int count = node.ChildCount();
    for (const auto& child : node.ChildList()) count += CountBelow(*child);
    return count;
}

}  // namespace

Scene::Scene() : m_Root(new Node({}, nullptr)) {}
Scene::~Scene() = default;

Scene& Scene::Current() {
    return RunLocal<Scene>();
}
Node& Scene::Root() {
    return *Current().m_Root;
}
Node& Scene::Create(std::string name) {
    return Root().AddChild(std::move(name));
}
int Scene::NodeCount() {
    return CountBelow(Root());
}

void Scene::Build(const Action& build) {
    Scene& scene = Current();
    // Builds nest when a builder instantiates a template, and only the outermost releases the held
    // components. A throw must lower the count too, or it would never reach 0 again.
    ++scene.m_WakeHolds;
    try {
        build();
    } catch (...) {
        --scene.m_WakeHolds;
        throw;
    }
    if (--scene.m_WakeHolds > 0) return;
    for (const Ref<Component>& component : std::exchange(scene.m_Held, {})) {
        if (component) component->SyncState();
    }
}

void Scene::Load(Action build) {
    Scene& scene = Current();
    for (Node& node : Root().Children()) {
        if (!node.m_IsKept) node.Destroy();
    }
    scene.DestroyDoomed();
    scene.m_Builder = std::move(build);
    Build(scene.m_Builder);
}

void Scene::Reload() {
    Current().m_IsReloadDue = true;
}

void Scene::StartPending() {
    while (!m_Starting.empty()) {
        for (const Ref<Component>& component : std::exchange(m_Starting, {})) {
            // The mark is set last in the test, so a component that isn't running stays unstarted,
            // and before the call, so a Start that throws isn't repeated.
            if (!component || !component->m_IsRunning || std::exchange(component->m_IsStarted, true)) continue;
            Guard("Start", [&] { component->Start(); });
        }
    }
}

void Scene::RunTick(Component::Tick tick) {
    StartPending();
    const bool isFrozen = Application::IsFrozen();
    // Components listed during the tick wait for the next one, and an index stays valid when the
    // vector grows.
    const std::size_t count = m_Ticking.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = m_Ticking[i].Get();
        if (!component || !(component->m_Ticks & tick) || !component->m_IsRunning || !component->m_IsStarted) continue;
        if (isFrozen && !component->runsWhileFrozen) continue;
        switch (tick) {
            case Component::kFixedUpdate:
                Guard("FixedUpdate", [&] { component->FixedUpdate(); });
                break;
            case Component::kUpdate:
                Guard("Update", [&] { component->Update(); });
                break;
            case Component::kLateUpdate:
                Guard("LateUpdate", [&] { component->LateUpdate(); });
                break;
        }
    }
}

void Scene::Notify(const std::function<void(Component&)>& call) {
    for (Component* component : m_Root->Components(true, Search::ActiveOnly)) {
        if (component->m_IsRunning) Guard("an application notice", [&] { call(*component); });
    }
}

void Scene::NotifyPause(bool isPaused) {
    Notify([&](Component& component) { component.OnApplicationPause(isPaused); });
}

void Scene::NotifyFocus(bool hasFocus) {
    Notify([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::NotifyQuit() {
    Notify([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::EndFrame() {
    DestroyDoomed();
    std::erase_if(m_Ticking, [](const Ref<Component>& component) {
        // The assignment keeps m_IsListed in step with the list: a running component without ticks
        // is dropped and marked unlisted.
        return !component || !(component->m_IsListed = component->m_IsRunning && component->m_Ticks);
    });
    // The flag is cleared first, so a Reload asked for while loading holds for the next frame.
    // Load takes its builder by value, so m_Builder is assigned from a copy.
    if (std::exchange(m_IsReloadDue, false)) Guard("a scene load", [&] { Load(m_Builder); });
}

void Scene::DestroyDoomed() {
    const auto sayGoodbye = [](Component& component) {
        component.m_IsDoomed = true;
        // Only a component that woke gets OnDestroy, and just once, even if both it and its node
        // are doomed.
        if (std::exchange(component.m_IsAwake, false)) Guard("OnDestroy", [&] { component.OnDestroy(); });
    };
    while (!m_DoomedNodes.empty() || !m_DoomedComponents.empty()) {
        // All are told before any is gone, so that OnDestroy can still reach its neighbours.
        for (std::size_t i = 0; i < m_DoomedNodes.size(); ++i) {
            for (Component* component : m_DoomedNodes[i]->Components(true, Search::IncludeInactive)) {
                sayGoodbye(*component);
            }
        }
        for (const Ref<Node>& node : std::exchange(m_DoomedNodes, {})) {
            if (node) node->Detach();
        }
        for (const Ref<Component>& component : std::exchange(m_DoomedComponents, {})) {
            if (!component) continue;
            sayGoodbye(component);
            auto& owners = component->node().m_Components;
            const auto place = std::ranges::find(owners, component.Get(), &std::unique_ptr<Component>::get);
            // Moved out before the erase, so the component's destructor runs when the vector is
            // whole again.
            const std::unique_ptr<Component> removed = std::move(*place);
            owners.erase(place);
        }
    }
}

void Scene::Clear() {
    // OnDestroy may add nodes to the root, so this repeats until none are left.
    while (m_Root->ChildCount() > 0) {
        m_Root->DestroyChildren();
        DestroyDoomed();
    }
}

}  // namespace engine
