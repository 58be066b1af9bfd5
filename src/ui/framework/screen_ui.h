#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

using BoolEvent = Signal<bool>;

/// A behaviour that wires buttons.
class ScreenBehaviour : public _BaseBehaviour {
public:
    /// Replaces the button's click listeners. A missing button is ignored.
    virtual void SetEvent(const Ref<Button>& button, Action action);
};

/// The base of every full screen and, through BasePopup, of every popup. It shows and hides with the effect on its
/// node, and tells the UI root, which moves the focus. IsShow changes when a transition starts, not when it ends.
class ScreenUI : public ScreenBehaviour {
public:
    // What UIGroup::ShowScreen hides before it shows this screen.
    bool isHideAllOtherScreen = false;
    std::vector<Ref<ScreenUI>> listHideHaveEffect, listHideNoEffect;

    bool IsShow = false;
    /// How many screens were showing when this one was shown, itself included.
    int ShowOrder = 0;
    bool IsFocus = false;

    Signal<> onShow, onHide, onShowDone, onHideDone;
    /// The argument is true when the change comes from Show or Hide.
    BoolEvent onHaveFocus, onLostFocus;
    /// These vanish when clicked and are back at the next Show.
    std::vector<Ref<Button>> listButtonHideOnClick;

    bool IsHide() const { return !IsShow; }
    /// TypeName, worked out once.
    const std::string& ClassName() const;

    using _BaseBehaviour::SetActive;
    /// Shows or hides at once, past any override of Show and Hide.
    void SetActive(bool isActive) override;
    /// Also gives the button its click sound.
    void SetEvent(const Ref<Button>& button, Action action) override;
    virtual bool IS_PAUSE_GAME() const { return true; }
    /// Registers the screen in Pool under its class. The UI root calls it at start, also on hidden screens.
    virtual void LocateScreen();
    virtual void Show();
    virtual void Hide();
    virtual void LostFocus();
    virtual void HaveFocus();

    void SetShowOrder(int showOrder) { ShowOrder = showOrder; }
    void ShowButtonHideOnClick();
    void TestShow() { Show(); }
    void TestHide() { Hide(); }

    // Growing a button or any other node from nothing.
    void ShowButtonEffect(Button& button, float duration, const Curve& curve, Action afterShow = {});
    Tween TweenButton(Button& button, float duration, Action afterShow = {});
    void ClearTweenButton(Button& button);
    void ShowEffect(Node& sceneObject, float duration, const Curve& curve, Action afterShow = {});
    Tween TweenObject(Node& sceneObject, float duration, Action afterShow = {});
    void ClearTween(Node& sceneObject);

private:
    mutable std::string m_ClassName;
};

}  // namespace Qelv
