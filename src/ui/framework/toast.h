#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// A short message that goes away by itself and lets taps through.
class BaseToast : public _BaseBehaviour {
public:
    virtual bool IsShowing() const { return m_IsShowing; }
    virtual void Show();
    virtual void Hide();

private:
    bool m_IsShowing = false;
};

/// The toast that fades in and drifts up. A request while it shows changes only its text.
class ToastNotify : public BaseToast {
public:
    void Show() override;
    ToastNotify& SetContent(const std::string& content);
    void ShowAdsNotReady();
    /// Takes the place of whatever is showing, and stays long enough for a sentence to be read.
    void Tell(const std::string& content);

private:
    void ShowFor(float seconds);
    CanvasGroup& CanvasGr() { return node().GetOrAdd<CanvasGroup>(); }
    Text& TxtContent();
};

/// Holds the toasts: `Pool::Get<ToastGroup>().Notify().SetContent("Saved").Show()`.
class ToastGroup : public _BaseBehaviour, public IGroup {
public:
    void LocateGroup() override;
    void HideAllToast();
    ToastNotify& Notify();
};

void BuildView(ToastGroup& group);

}  // namespace Qelv
