/*
 * Runs a component's life from its construction on a node to its removal. Changes to the enabled
 * flag, and the node's own activation, end in SyncState, which compares the flags with what was
 * last reported and calls Awake, OnEnable or OnDisable to match. Starting, ticking and removal are
 * left to the scene, through lists that are filled here.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/type_name.h"

namespace engine {
namespace {

Node* s_NodeBeingAddedTo = nullptr;

Routine WaitThen(float seconds, Action action) {
    co_await Seconds(seconds);
    Invoke(action);
}

}  // namespace

// Keeps the previous node, so that a constructor which adds components to another node gets its
// own back afterwards.
Node::Construction::Construction(Node& node) : previous(std::exchange(s_NodeBeingAddedTo, &node)) {}
Node::Construction::~Construction() {
    s_NodeBeingAddedTo = previous;
}

Component::Component() : m_Node(s_NodeBeingAddedTo) {
    if (!m_Node) Fail("a component can only be made by Node::Add");
}

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(m_IsEnabled, isEnabled && !m_IsDoomed) != m_IsEnabled) SyncState();
}

bool Component::IsActiveAndEnabled() const {
    return m_IsEnabled && m_Node->ActiveInHierarchy();
}

void Component::DestroyComponent() {
    // Set before OnDisable can run, so a second call does nothing and the component can't be
    // enabled again.
    if (std::exchange(m_IsDoomed, true)) return;
    Scene::Current().m_DoomedComponents.emplace_back(this);
    StopAllRoutines();
    SetEnabled(false);
}

std::string Component::TypeName() const {
    return ShortTypeName(typeid(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_Node->ActiveInHierarchy()) return RoutineRunner::Current().Start(*this, std::move(routine));
    Log::Warning("A routine was dropped because " + m_Node->name + " is inactive");
    return {};
}

RoutineHandle Component::After(float seconds, Action action) {
    return StartRoutine(WaitThen(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    RoutineRunner::Current().StopAll(*this);
}

// Brings the callbacks in line with the flags. Any callback may change the flags and come back in here.
void Component::SyncState() {
    Scene& scene = Scene::Current();
    if (!m_IsAwake) {
        if (!m_Node->ActiveInHierarchy() || m_IsDoomed) return;
        if (scene.m_WakeHolds > 0) return scene.m_Held.push_back(this);
        // Set before the call, so that coming back in here from Awake doesn't wake it twice.
        m_IsAwake = true;
        Guard("Awake", [&] { Awake(); });
    }
    // Reads the flags afresh: if Awake deactivated the node, OnEnable is not called.
    if (m_IsRunning == IsActiveAndEnabled()) return;
    m_IsRunning = !m_IsRunning;
    if (!m_IsRunning) return Guard("OnDisable", [&] { OnDisable(); });

    if (!m_IsStarted) scene.m_Starting.emplace_back(this);
    // Listed once, however often it is enabled again.
    if (m_Ticks && !std::exchange(m_IsListed, true)) scene.m_Ticking.emplace_back(this);
    Guard("OnEnable", [&] { OnEnable(); });
}

}  // namespace engine
