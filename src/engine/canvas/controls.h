#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/signal.h"

namespace engine {

class Image;
class Text;

/// What all controls share. A control needs a graphic that takes touches on or below its node. A disabled one lets
/// presses go to its ancestors; one that isn't interactable swallows them.
class Control : public Component, public IPointerHandler {
public:
    bool interactable = true;

    /// Also asks the canvas groups above.
    bool IsInteractable() const;
};

class Button : public Control {
public:
    Signal<> onClick;
    /// True when pressed and false when let go, for its look.
    Signal<bool> onPressed;

    bool IsPressed() const { return m_IsPressed; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool isPressed);

    bool m_IsPressed = false;
};

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> m_Toggles;
};

class Toggle : public Control {
public:
    Signal<bool> onValueChanged;
    /// For its look: also told of changes made without notice.
    Signal<bool> onRefresh;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool isOn, bool notify = true);
    void SetGroup(ToggleGroup& group);
    void OnPointerClick(const PointerEvent&) override;

private:
    Ref<ToggleGroup> m_Group;
    bool m_IsOn = false;
};

/// A value in a range, shown from left to right. With `interactable` off it is a progress bar.
class Slider : public Control {
public:
    float minValue = 0, maxValue = 1;
    /// Both optional. The fill's right anchor and the handle's anchors follow the value.
    Ref<Node> fill, handle;
    Signal<float> onValueChanged;

    float Value() const { return m_Value; }
    float NormalizedValue() const;
    void SetValue(float value, bool notify = true);
    void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const PointerEvent& event) override;

private:
    void LateUpdate() override { Refresh(); }
    void Refresh();

    float m_Value = 0;
};

/// One line of typed text. A tap gives it the keyboard; Enter or a tap elsewhere takes it away.
class TextInput : public Control {
public:
    Ref<Text> label;
    /// Optional; active while the field is empty.
    Ref<Node> placeholder;
    /// 0 for no limit.
    int characterLimit = 0;
    Signal<const std::string&> onValueChanged, onEndEdit;

    const std::string& Value() const { return m_Value; }
    void SetValue(std::string value);
    bool HasFocus() const { return m_HasFocus; }
    void SetFocus(bool hasFocus);
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDisable() override { SetFocus(false); }

private:
    void Update() override;
    void Refresh();

    std::string m_Value;
    bool m_HasFocus = false;
};

}  // namespace engine
