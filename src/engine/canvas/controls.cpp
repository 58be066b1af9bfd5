/*
 * Turns pointer events and typing into state changes on buttons, toggles, sliders and text inputs,
 * and tells listeners through signals. Taps and drags ask IsInteractable first, while the public
 * setters work on a locked control too. Setters store the new state before they emit, and emit
 * only when it changed, so a listener reads the new value.
 */
#include "engine/canvas/controls.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace engine {
namespace {

bool StartsCharacter(char byte) {
    // In UTF-8, the bytes of a character after its first have the form 10xxxxxx.
    return (byte & 0xc0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    // The loop has removed the trailing bytes, so this takes the character's first byte.
    if (!text.empty()) text.pop_back();
}

}  // namespace

bool Control::IsInteractable() const {
    for (const Node* above = &node(); above; above = above->Parent()) {
        const CanvasGroup* group = above->visuals.group;
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Button::OnPointerDown(const PointerEvent&) {
    SetPressed(IsInteractable());
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

void Button::SetPressed(bool isPressed) {
    // Exit, release and disabling can all follow one press; only the first of them emits.
    if (std::exchange(m_IsPressed, isPressed) != isPressed) onPressed(isPressed);
}

void Toggle::SetIsOn(bool isOn, bool notify) {
    if (std::exchange(m_IsOn, isOn) == isOn) return;
    if (isOn && m_Group) {
        // Walks a copy, as listeners called from here may change the group's list. The others go
        // off before this toggle's own signals fire, and switching off never enters this branch,
        // so the calls end there.
        for (const Ref<Toggle>& other : std::vector(m_Group->m_Toggles)) {
            if (other && other != this) other->SetIsOn(false, notify);
        }
    }
    onRefresh(isOn);
    if (notify) onValueChanged(isOn);
}

void Toggle::SetGroup(ToggleGroup& group) {
    // Leaving first keeps a toggle that joins the same group again from being listed twice.
    if (m_Group) std::erase(m_Group->m_Toggles, static_cast<const Toggle*>(this));
    m_Group = group;
    group.m_Toggles.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // Holds back taps only: SetIsOn(false) from code still switches the group's last toggle off.
    const bool mustStayOn = m_IsOn && m_Group && !m_Group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!m_IsOn);
}

float Slider::NormalizedValue() const {
    // An empty or reversed range reads as 0 instead of dividing by zero or less.
    return maxValue > minValue ? Clamp01((m_Value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::SetValue(float value, bool notify) {
    // The comparison is false for NaN, which therefore becomes minValue.
    value = value > minValue ? std::min(value, maxValue) : minValue;
    const bool hasChanged = std::exchange(m_Value, value) != value;
    Refresh();
    if (hasChanged && notify) onValueChanged(value);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    const Rect rect = node().LocalRect();
    if (!IsInteractable() || rect.Size().x <= 0) return;
    const float x = node().ToLocal(node().FindAbove<Canvas>()->RootCamera().ScreenToWorld({event.position, 0})).x;
    // In a rectangle from -100 to 100 with a range of 0 to 1, x = 50 gives 0.75. A drag past
    // either edge is clamped by SetValue.
    SetValue(Lerp(minValue, maxValue, (x - rect.min.x) / rect.Size().x));
}

void Slider::Refresh() {
    const float x = NormalizedValue();
    if (fill) fill->SetAnchors(fill->AnchorMin(), {x, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({x, handle->AnchorMin().y}, {x, handle->AnchorMax().y});
}

void TextInput::SetValue(std::string value) {
    // The limit counts characters, not bytes, and cuts from the end: with a limit of 3, "abcd"
    // becomes "abc".
    while (characterLimit > 0 && std::ranges::count_if(value, StartsCharacter) > characterLimit)
        DropLastCharacter(value);
    if (value == m_Value) return;
    m_Value = std::move(value);
    Refresh();
    onValueChanged(m_Value);
}

void TextInput::SetFocus(bool hasFocus) {
    if (std::exchange(m_HasFocus, hasFocus) == hasFocus) return;
    Input::SetTyping(*this, hasFocus);
    Refresh();
    if (!hasFocus) onEndEdit(m_Value);
}

void TextInput::OnPointerClick(const PointerEvent&) {
    SetFocus(IsInteractable());
}

void TextInput::Update() {
    if (m_HasFocus) {
        std::string value = m_Value + Input::TypedText();
        // Applied after the typed text, so "c" and Backspace in one frame leave "ab" as it was.
        if (Input::WasKeyPressed(Key::Backspace)) DropLastCharacter(value);
        SetValue(std::move(value));
        const bool isTapElsewhere = Input::WasPointerPressed() && Input::HandlerAt(Input::PointerPosition()) != &node();
        // Comes after SetValue, so text typed in the same frame as Enter still reaches onEndEdit.
        if (isTapElsewhere || Input::WasKeyPressed(Key::Enter) || Input::WasKeyPressed(Key::Escape)) SetFocus(false);
    }
    Refresh();
}

void TextInput::Refresh() {
    if (placeholder) placeholder->SetActive(m_Value.empty() && !m_HasFocus);
    if (!label) return;
    // What a player types is never markup.
    label->style.richText = false;
    label->text = m_HasFocus ? m_Value + "|" : m_Value;
}

}  // namespace engine
