/*
 * Collects pointer, key, text and wheel events as they arrive and handles them together once a
 * frame. The Queue methods fill `queued`; Process moves it to `current`, which the polling methods
 * read until the next frame. Process also feeds one Gesture, which finds the pressed node through
 * HitTest and sends it notices until release or until a scroller takes over. Blocks make HitTest
 * find nothing, but leave the polled state alone.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/base/run_local.h"
#include "engine/input/hit_test.h"
#include "engine/runtime.h"

namespace engine {
namespace {

/// A press becomes a drag once it has moved this share of the screen's height.
constexpr float kDragThreshold = 0.012f;

/// Holders of a switch that ends with them.
class Holders {
public:
    // Any earlier entry of the holder goes first, so setting twice still needs one clearing. Dead
    // holders are swept out along the way.
    void Set(const Object& holder, bool holds) {
        std::erase_if(m_Holders, [&](Handle other) { return other == holder.GetHandle() || !other.IsAlive(); });
        if (holds) m_Holders.push_back(holder.GetHandle());
    }
    bool Any() const { return std::ranges::any_of(m_Holders, &Handle::IsAlive); }

private:
    std::vector<Handle> m_Holders;
};

/// What happened between two frames.
struct FrameInput {
    struct PointerChange {
        enum { Down, Move, Up } kind;
        Vec2 position;
    };
    // Kept in order of arrival, so a press and release between two frames are both seen.
    std::vector<PointerChange> pointer;
    std::vector<Key> keys;
    std::string text;
    float wheel = 0;
};

/// Follows one press from the pointer going down to its release, and tells the handlers.
class Gesture {
public:
    void Begin(Vec2 position) {
        m_Event = {position, position};
        m_Hit = Input::HitTest(position);
        // The hit node is kept beside the handler's node because a scroller may sit between the
        // two.
        m_Pressed = HandlerAbove(m_Hit.Get());
        m_Scroller = nullptr;
        m_HasLeft = false;
        Tell(&IPointerHandler::OnPointerDown);
    }

    void Continue(Vec2 position) {
        m_Event.delta = position - m_Event.position;
        m_Event.position = position;
        // Comes before the drag notice, so that in the frame of a takeover the pressed node gets
        // OnPointerUp and no further drag, while the scroller gets OnBeginDrag and then OnDrag.
        if (!m_Scroller) OfferToScrollers();
        if (m_Scroller) return Guard("a drag", [&] { m_Scroller->OnDrag(m_Event); });
        Tell(&IPointerHandler::OnPointerDrag);
        // The node under the pointer is looked up only when the pointer has moved, and the exit is
        // told once per press.
        if (m_Pressed && !m_HasLeft && m_Event.delta != Vec2(0) && m_Pressed != Input::HandlerAt(position)) {
            m_HasLeft = true;
            Tell(&IPointerHandler::OnPointerExit);
        }
    }

    void End(Vec2 position) {
        // Passes on the last stretch first. A flick that is pressed and released within one frame
        // can still reach a scroller this way.
        if (position != m_Event.position) Continue(position);
        if (m_Scroller) return Guard("a drag", [&] { m_Scroller->OnEndDrag(m_Event); });
        // Asked before the release, which may well change what is there.
        const bool isClick = m_Pressed && m_Pressed == Input::HandlerAt(position);
        Tell(&IPointerHandler::OnPointerUp);
        if (isClick) Tell(&IPointerHandler::OnPointerClick);
    }

private:
    void Tell(void (IPointerHandler::*notice)(const PointerEvent&)) const {
        if (!m_Pressed) return;
        for (IPointerHandler& handler : EnabledOn<IPointerHandler>(m_Pressed)) {
            Guard("a pointer handler", [&] { (handler.*notice)(m_Event); });
        }
    }

    void OfferToScrollers() {
        const Vec2 travel = m_Event.position - m_Event.pressPosition;
        // Measures the straight line from the press, not the path: on a screen 1000 high it takes
        // 12. Until a scroller accepts, each later call asks again with the new direction.
        if (glm::length(travel) < Screen::Height() * kDragThreshold) return;
        for (Node* node = m_Hit.Get(); node && !m_Scroller; node = node->Parent()) {
            for (IDragHandler& handler : EnabledOn<IDragHandler>(*node)) {
                // The search ends at the nearest node with a taker; if several handlers on that
                // node want the drag, the last one gets it.
                if (handler.WantsDrag(travel)) m_Scroller = handler;
            }
        }
        if (!m_Scroller) return;
        Tell(&IPointerHandler::OnPointerUp);
        // With no pressed node left, Tell does nothing, so the release brings no second
        // OnPointerUp and no click.
        m_Pressed = nullptr;
        Guard("a drag", [&] { m_Scroller->OnBeginDrag(m_Event); });
    }

    PointerEvent m_Event;
    Ref<Node> m_Hit, m_Pressed;
    Ref<IDragHandler> m_Scroller;
    bool m_HasLeft = false;
};

struct InputState {
    FrameInput queued, current;
    Gesture gesture;
    Holders blockers, typists;
    Vec2 position{}, delta{};
    bool isHeld = false, wasPressed = false, wasReleased = false;
};

InputState& State() {
    return RunLocal<InputState>();
}

void TurnWheel(Vec2 position, float notches) {
    for (Node* node = Input::HitTest(position); node; node = node->Parent()) {
        for (IDragHandler& handler : EnabledOn<IDragHandler>(*node)) {
            // Asks with a vertical direction, so a handler that refuses it lets the wheel pass to
            // one further up.
            if (handler.WantsDrag({0, 1})) return Guard("the wheel", [&] { handler.OnWheel(notches); });
        }
    }
}

}  // namespace

Vec2 Input::PointerPosition() {
    return State().position;
}
Vec2 Input::PointerDelta() {
    return State().delta;
}
bool Input::IsPointerHeld() {
    return State().isHeld;
}
bool Input::WasPointerPressed() {
    return State().wasPressed;
}
bool Input::WasPointerReleased() {
    return State().wasReleased;
}
bool Input::WasKeyPressed(Key key) {
    return std::ranges::count(State().current.keys, key) > 0;
}
const std::string& Input::TypedText() {
    return State().current.text;
}
float Input::Wheel() {
    return State().current.wheel;
}
bool Input::IsTyping() {
    return State().typists.Any();
}
void Input::SetTyping(const Object& field, bool isTyping) {
    State().typists.Set(field, isTyping);
}
void Input::SetBlocked(const Object& holder, bool isBlocked) {
    State().blockers.Set(holder, isBlocked);
}

Node* Input::HitTest(Vec2 screenPoint) {
    if (State().blockers.Any() || !Rect{{0, 0}, Screen::Size()}.Contains(screenPoint)) return nullptr;
    // A graphic hides the colliders behind it even if it has no pointer handler.
    Node* graphic = GraphicAt(screenPoint);
    return graphic ? graphic : ColliderAt(screenPoint);
}

Node* Input::HandlerAt(Vec2 screenPoint) {
    return HandlerAbove(HitTest(screenPoint));
}
bool Input::IsPointerOverUi() {
    // Goes past HitTest, so a block doesn't change the answer.
    return GraphicAt(PointerPosition()) != nullptr;
}

void Input::QueuePointerDown(Vec2 windowPixel) {
    State().queued.pointer.push_back({FrameInput::PointerChange::Down, Screen::FromWindow(windowPixel)});
}

void Input::QueuePointerMove(Vec2 windowPixel) {
    State().queued.pointer.push_back({FrameInput::PointerChange::Move, Screen::FromWindow(windowPixel)});
}

void Input::QueuePointerUp(Vec2 windowPixel) {
    State().queued.pointer.push_back({FrameInput::PointerChange::Up, Screen::FromWindow(windowPixel)});
}

void Input::QueueWheel(float notches) {
    State().queued.wheel += notches;
}
void Input::QueueKey(Key key) {
    State().queued.keys.push_back(key);
}
void Input::QueueText(std::string text) {
    State().queued.text += text;
}

void Input::Process() {
    InputState& state = State();
    const Vec2 before = state.position;
    // Swapped out before handlers run: whatever they queue waits for the next frame and doesn't
    // alter the list walked below.
    state.current = std::exchange(state.queued, {});
    state.wasPressed = state.wasReleased = false;
    for (const auto& [kind, position] : state.current.pointer) {
        state.position = position;
        // A second press while held, or a release without a press, changes nothing but the
        // position.
        if (kind == FrameInput::PointerChange::Down && !std::exchange(state.isHeld, true)) {
            state.wasPressed = true;
            state.gesture.Begin(position);
        } else if (kind == FrameInput::PointerChange::Up && std::exchange(state.isHeld, false)) {
            state.wasReleased = true;
            state.gesture.End(position);
        }
    }
    // A finger may land far from where the last one lifted. After a release at x 100, a tap at x
    // 500 would otherwise count as a movement of 400.
    state.delta = state.wasPressed ? Vec2(0) : state.position - before;
    // Moves within a frame reach the gesture as one step with their total delta. A held pointer
    // gets this call even when still.
    if (state.isHeld) state.gesture.Continue(state.position);
    if (state.current.wheel != 0) TurnWheel(state.position, state.current.wheel);
}

}  // namespace engine
