/*
 * Keeps one current EventController across scene loads and passes the engine's callbacks and the
 * named events on to the controllers it has collected. Awake settles which instance and which
 * static container count, registers controllers and groups, and then collects the implementers, at
 * once or when a start gate lets go. Until that collection the lists are empty, so a raised event
 * or a frame callback reaches nobody. The static functions find the instance through the shared
 * Survivors record, and calls go out through CallActive in collection order.
 */
#include "core/events/event_controller.h"

#include "core/registry/controllers.h"
#include "core/scene/camera_helper.h"
#include "engine/render/camera.h"

namespace Qelv {
namespace {

constexpr int kFrameRate = 60;

// Stands outside the component because the chosen controller can itself be destroyed and replaced
// by a later scene's.
struct Survivors {
    Ref<EventController> instance;
    Ref<StaticObjectsContainer> staticObjects;
    /// Set from the first wake of a scene until its start, so that a load looks for duplicates only once.
    bool isCheckInstance = false;
};

Survivors& Current() {
    return RunLocal<Survivors>();
}

// The newcomer wins: with A current and B in the loaded scene, A's node is destroyed and B takes
// over. With no newcomer A stays, and two newcomers are an error because nothing tells which to
// prefer.
void ChooseInstance() {
    Survivors& current = Current();
    auto newcomers = Scene::FindAll<EventController>();
    std::erase(newcomers, current.instance);
    if (newcomers.size() > 1) Fail("More than 1 EventController on Scene");
    if (newcomers.empty()) return;
    if (current.instance) current.instance->node().Destroy();
    current.instance = newcomers.front();
}

// The opposite choice to ChooseInstance: the older container wins, so its controllers keep their
// state in memory from scene to scene.
void ChooseContainer() {
    Ref<StaticObjectsContainer>& kept = Current().staticObjects;
    if (!kept) {
        kept = Scene::Find<StaticObjectsContainer>();
        if (kept) kept->node().KeepAcrossLoads();
        return;
    }
    for (const auto& container : Scene::FindAll<StaticObjectsContainer>()) {
        if (container != kept) container->node().Destroy();
    }
}

// Each child comes right before its own children: A, A1, A2, B. Deeper nodes are left out, so a
// controller placed there is neither registered nor collected.
void AppendTwoLevels(const Node& parent, std::vector<Ref<Node>>& nodes) {
    for (const auto& child : parent.Children()) {
        nodes.push_back(child);
        for (const auto& grandchild : child->Children()) nodes.push_back(grandchild);
    }
}

// Appends without clearing, and takes what Find returns for each node. An implementer that is
// inactive at this moment is left out and isn't picked up when it becomes active later.
template <class Interface>
void Collect(const std::vector<Ref<Node>>& nodes, std::vector<Ref<Interface>>& implementers) {
    for (const auto& node : nodes) {
        Interface* implementer = node->Find<Interface>();
        if (implementer && implementer->IsActive()) implementers.emplace_back(implementer);
    }
}

/// Each call is a boundary of its own, so that one failing controller can't keep the others from starting or saving.
template <class Interface, class Method, class... Args>
void CallActive(const std::vector<Ref<Interface>>& implementers, Method method, const Args&... args) {
    // Activity is asked again right before each call, so a controller that an earlier one has just
    // destroyed or deactivated is skipped in the same pass.
    for (const auto& implementer : implementers) {
        Interface* target = implementer.Get();
        if (target && target->IsActive()) Guard("a controller", [&] { (target->*method)(args...); });
    }
}

}  // namespace

void EventController::RaiseEvent(std::string_view gameEvent, const EventParam& param) {
    if (EventController* instance = Current().instance.Get()) instance->RaiseEventLocal(gameEvent, param);
}

void EventController::RaiseEventDelay(float timeDelay, std::string_view gameEvent, const EventParam& param) {
    EventController* instance = Current().instance.Get();
    if (instance) instance->StartRoutine(IERaiseEventDelay(timeDelay, std::string(gameEvent), param));
}

// Takes the name and payload by value, since the coroutine outlives the caller's arguments; a view
// or reference could dangle after the wait.
Routine EventController::IERaiseEventDelay(float timeDelay, std::string gameEvent, EventParam param) {
    co_await Seconds(timeDelay);
    RaiseEvent(gameEvent, param);
}

void EventController::RaiseEventLocal(std::string_view gameEvent, const EventParam& param) {
    CallActive(m_Listeners, &IEventListener::OnEventRaise, gameEvent, param);
}

void EventController::Awake() {
    // The flag stays set until Start, so a second controller waking in the same load doesn't
    // choose again; it leaves at the next check unless it is the instance.
    if (!std::exchange(Current().isCheckInstance, true)) ChooseInstance();
    if (Current().instance != this) return;

    Log::Info("EventController Awake");
    if (m_IsDontDestroy) node().KeepAcrossLoads();
    ChooseContainer();
    RegisterControllers();
    for (const auto& group : Scene::FindAll<IGroup>()) group->LocateGroup();

    IStartGate* consent = Scene::Find<IStartGate>();
    if (!consent) return InitFromAwake();
    // Switched off before the gate is asked, because HoldStart may resume before it returns; the
    // other order would leave the node inactive for good.
    node().SetActive(false);
    consent->HoldStart(WhileAlive(*this, [this] {
        node().SetActive(true);
        InitFromAwake();
    }));
}

// The static container's controllers come first, so they also wake, start and hear events before
// those below this node.
std::vector<Ref<Node>> EventController::ControllerNodes() const {
    std::vector<Ref<Node>> nodes;
    const auto& container = Current().staticObjects;
    if (container && container->staticControllersParent) AppendTwoLevels(*container->staticControllersParent, nodes);
    AppendTwoLevels(node(), nodes);
    return nodes;
}

void EventController::RegisterControllers() {
    Controllers::Add(this);
    for (const auto& candidate : ControllerNodes()) {
        IController* controller = candidate->Find<IController>();
        if (controller && candidate->ActiveSelf()) controller->LocateController();
    }
}

// Runs after registration, so a controller can find the others in Controllers from its
// BehaviourAwake on.
void EventController::InitFromAwake() {
    const auto nodes = ControllerNodes();
    Collect(nodes, m_Listeners);
    Collect(nodes, m_AwakeEvents);
    Collect(nodes, m_StartEvents);
    Collect(nodes, m_UpdateEvents);
    Collect(nodes, m_FixedUpdateEvents);
    Collect(nodes, m_PauseAppEvents);
    Collect(nodes, m_QuitAppEvents);
    Collect(nodes, m_LateUpdateEvents);

    if (Camera* camera = Camera::Main()) CameraHelper::SetMainCam(*camera);
    Time::SetTargetFrameRate(kFrameRate);
    CallActive(m_AwakeEvents, &IEventAwake::BehaviourAwake);
}

void EventController::Start() {
    Log::Info("EventController Start");
    // Lets the next scene load choose an instance again.
    Current().isCheckInstance = false;
    CallActive(m_StartEvents, &IEventStart::BehaviourStart);
}

void EventController::FixedUpdate() {
    CallActive(m_FixedUpdateEvents, &IEventFixedUpdate::BehaviourFixedUpdate, Time::kFixedDelta);
}

void EventController::Update() {
    CallActive(m_UpdateEvents, &IEventUpdate::BehaviourUpdate, Time::Delta());
}

void EventController::LateUpdate() {
    CallActive(m_LateUpdateEvents, &IEventLateUpdate::BehaviourLateUpdate, Time::Delta());
}

void EventController::OnApplicationPause(bool isPaused) {
    CallActive(m_PauseAppEvents, &IEventPauseApp::BehaviourPauseApp, isPaused);
}

void EventController::OnApplicationQuit() {
    CallActive(m_QuitAppEvents, &IEventQuitApp::BehaviourQuitApp);
}

}  // namespace Qelv
