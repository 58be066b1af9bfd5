#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/events/event_interfaces.h"
#include "core/events/event_list.h"

namespace Qelv {

/// Holds the controllers that outlive a scene. The first one ever seen is kept; those of later scenes are destroyed.
class StaticObjectsContainer : public Component {
public:
    Ref<Node> staticControllersParent;
};

/// Starts the game and drives it. It registers the controllers that stand one or two levels below the static
/// container and below itself, waits for the player's consent, and from then on calls them through the frame and hands
/// them the game's named events, always in that order.
class EventController : public Component {
public:
    /// Hands the event to every active listener and returns when the last is done. Without a controller, or before
    /// it has collected its listeners, the event is dropped.
    static void RaiseEvent(std::string_view gameEvent, const EventParam& param = {});
    /// Raises after this much game time, unless the controller is deactivated or destroyed first.
    static void RaiseEventDelay(float timeDelay, std::string_view gameEvent, const EventParam& param = {});

    bool m_IsDontDestroy = false;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void RegisterControllers();
    void InitFromAwake();
    std::vector<Ref<Node>> ControllerNodes() const;
    void RaiseEventLocal(std::string_view gameEvent, const EventParam& param);
    static Routine IERaiseEventDelay(float timeDelay, std::string gameEvent, EventParam param);

    std::vector<Ref<IEventListener>> m_Listeners;
    std::vector<Ref<IEventAwake>> m_AwakeEvents;
    std::vector<Ref<IEventStart>> m_StartEvents;
    std::vector<Ref<IEventUpdate>> m_UpdateEvents;
    std::vector<Ref<IEventFixedUpdate>> m_FixedUpdateEvents;
    std::vector<Ref<IEventPauseApp>> m_PauseAppEvents;
    std::vector<Ref<IEventQuitApp>> m_QuitAppEvents;
    std::vector<Ref<IEventLateUpdate>> m_LateUpdateEvents;
};

inline void RaiseEvent(std::string_view gameEvent, const EventParam& param = {}) {
    EventController::RaiseEvent(gameEvent, param);
}
inline void RaiseEventDelay(float timeDelay, std::string_view gameEvent, const EventParam& param = {}) {
    EventController::RaiseEventDelay(timeDelay, gameEvent, param);
}

}  // namespace Qelv
