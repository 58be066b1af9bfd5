#pragma once

// The ways in which a controller takes part in the game. The event controller collects their implementers once.

#include <functional>
#include <string_view>

#include "core/events/event_param.h"

namespace Qelv {

struct IEventBehaviour {
    virtual ~IEventBehaviour() = default;
    /// Asked before every call.
    virtual bool IsActive() const = 0;
};

/// Holds the game's start back until it may go on, as the consent form does. The event controller waits for the one
/// in the scene before it wakes the controllers.
struct IStartGate {
    virtual ~IStartGate() = default;
    /// `resume` runs once: before this returns, when nothing needs asking.
    virtual void HoldStart(std::function<void()> resume) = 0;
};

struct IEventListener : virtual IEventBehaviour {
    virtual void OnEventRaise(std::string_view gameEvent, const EventParam& param) = 0;
};

struct IEventAwake : virtual IEventBehaviour {
    virtual void BehaviourAwake() = 0;
};

struct IEventStart : virtual IEventBehaviour {
    virtual void BehaviourStart() = 0;
};

struct IEventUpdate : virtual IEventBehaviour {
    virtual void BehaviourUpdate(float deltaTime) = 0;
};

struct IEventFixedUpdate : virtual IEventBehaviour {
    virtual void BehaviourFixedUpdate(float deltaTime) = 0;
};

struct IEventLateUpdate : virtual IEventBehaviour {
    virtual void BehaviourLateUpdate(float deltaTime) = 0;
};

struct IEventPauseApp : virtual IEventBehaviour {
    virtual void BehaviourPauseApp(bool isPause) = 0;
};

struct IEventQuitApp : virtual IEventBehaviour {
    virtual void BehaviourQuitApp() = 0;
};

struct IController {
    virtual ~IController() = default;
    /// Registers the implementer in Controllers under its own type.
    virtual void LocateController() = 0;
};

struct IGroup {
    virtual ~IGroup() = default;
    /// Registers the implementer in Pool under its own type.
    virtual void LocateGroup() = 0;
};

}  // namespace Qelv
