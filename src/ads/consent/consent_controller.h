#pragma once

#include "core/engine.h"
#include "core/events/event_interfaces.h"

namespace Qelv {

class IConsentService;
class ServicesConfig;

/// The consent screen, which the game waits for before it starts its controllers. It asks until the player has
/// accepted once, unless consent doesn't apply where they are. It runs while the event controller is inactive, so it
/// can use neither events nor the rest of the UI.
class ConsentController : public Component, public IStartGate {
public:
    ConsentController();
    ~ConsentController() override;

    Ref<Node> canvasConsent, loadingObj, panelConsent;
    Ref<Button> btnConsentURL, btnAccept;

    /// `onGetDone` runs once: before this returns, when consent was given in an earlier run.
    void StartGetConsent(const ServicesConfig& config, Action onGetDone);
    /// Asks with the services' configuration.
    void HoldStart(std::function<void()> resume) override;
    /// True from StartGetConsent until the game may go on.
    bool IsPending() const { return m_State != State::Done; }

private:
    enum class State { Checking, Asking, Done };

    void Update() override;
    void Ask();
    void Finish();

    std::unique_ptr<IConsentService> m_ConsentService;
    State m_State = State::Done;
    double m_CheckStartTime = 0;
    std::string m_PrivacyPolicy;
    Action m_OnGetDone;
};

void BuildView(ConsentController& consent);

}  // namespace Qelv
