#pragma once

#include <string>

#include "engine/input/pointer.h"

namespace engine {

/// Letters, digits and the space bar are their lower-case character: `Key{'l'}`.
enum class Key { Backspace = 8, Enter = 13, Escape = 27, Space = 32 };

/// The one pointer (mouse or first finger) and the keyboard. Events are queued by the window or the driver and
/// handled at the start of the next frame. Polling sees every press and release, whatever blocks the UI.
struct Input {
    static Vec2 PointerPosition();
    static Vec2 PointerDelta();
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static bool WasKeyPressed(Key key);
    /// What was typed in this frame.
    static const std::string& TypedText();
    /// Whether a text field has the keyboard.
    static bool IsTyping();
    static void SetTyping(const Object& field, bool isTyping);

    /// The node that a press at this screen point would hit: a graphic's, else a collider's, else null.
    static Node* HitTest(Vec2 screenPoint);
    /// The node whose handlers would get that press.
    static Node* HandlerAt(Vec2 screenPoint);
    static bool IsPointerOverUi();
    /// While anybody holds a block, presses reach neither the UI nor a collider. It ends with its holder.
    static void SetBlocked(const Object& holder, bool isBlocked);

    // In window pixels.
    static void QueuePointerDown(Vec2 windowPixel);
    static void QueuePointerMove(Vec2 windowPixel);
    static void QueuePointerUp(Vec2 windowPixel);
    static void QueueWheel(float notches);
    static void QueueKey(Key key);
    static void QueueText(std::string text);
    /// The wheel's turn in this frame, upwards positive.
    static float Wheel();

private:
    friend class Runtime;
    static void Process();
};

}  // namespace engine
