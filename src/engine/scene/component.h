#pragma once

#include <string>

#include "engine/base/failure.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;

/// A piece of behaviour or data on a node, made by Node::Add. It wakes inside its node's first activation, is then
/// enabled, and starts once before its first update. Its methods may be called before any of that.
class Component : public Object {
public:
    Component();

    /// Valid from the constructor on.
    Node& node() const { return *m_Node; }

    /// Whether it gets its ticks while the application is frozen.
    bool runsWhileFrozen = false;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const;
    /// Disables the component now and removes it at the end of the frame.
    void DestroyComponent();
    /// The class name without its namespace.
    std::string TypeName() const;

    /// Runs the routine up to its first wait. It stops when the node is deactivated; on an inactive node it is
    /// dropped with a warning.
    RoutineHandle StartRoutine(Routine routine);
    /// A routine that waits this much game time and then runs `action`.
    RoutineHandle After(float seconds, Action action);
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scene;
    enum Tick : unsigned char { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // Override these freely. The defaults take the component off that tick, so only those that need one pay for it.
    virtual void FixedUpdate() { m_Ticks &= ~kFixedUpdate; }
    virtual void Update() { m_Ticks &= ~kUpdate; }
    virtual void LateUpdate() { m_Ticks &= ~kLateUpdate; }

    void SyncState();

    Node* m_Node;
    unsigned char m_Ticks = kFixedUpdate | kUpdate | kLateUpdate;
    bool m_IsEnabled = true;
    bool m_IsAwake = false;
    bool m_IsRunning = false;
    bool m_IsStarted = false;
    bool m_IsListed = false;
    bool m_IsDoomed = false;
};

}  // namespace engine
