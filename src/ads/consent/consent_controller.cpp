/*
 * Holds the start of the game until consent is settled, then runs the stored action.
 * StartGetConsent shows a spinner and asks the consent service; a yes goes straight to Finish,
 * while a no or a silence of five seconds goes to Ask, which waits for the Accept button. The
 * state decides which of these may still act, so a late answer can't disturb a question already on
 * screen.
 */
#include "ads/consent/consent_controller.h"

#include "core/registry/controllers.h"
#include "services/ads/consent_service.h"
#include "services/hub/services_config.h"
#include "services/hub/services_controller.h"
#include "services/support/device_helpers.h"

namespace Qelv {
namespace {

/// After this long without an answer the player is asked, so that a silent SDK can't keep the game from starting.
constexpr double kMaxCheckSeconds = 5;
constexpr float kSpinDegreesPerSecond = 150;

std::unique_ptr<IConsentService> ChooseService(const ServicesConfig& config) {
    const auto* hub = Controllers::Find<ServicesController>();
    // Without a hub the real module is chosen; the mock needs a hub that says it is in an editor.
    if (hub && hub->isEditor) return std::make_unique<ConsentMock>();
    return std::make_unique<ApplovinConsentModule>(config.ApplovinConfig);
}

}  // namespace

ConsentController::ConsentController() = default;
// Defined here because the header only declares IConsentService, and destroying the unique_ptr
// needs the whole type.
ConsentController::~ConsentController() = default;

void ConsentController::HoldStart(std::function<void()> resume) {
    StartGetConsent(*Controllers::Get<ServicesController>().config, std::move(resume));
}

void ConsentController::StartGetConsent(const ServicesConfig& config, Action onGetDone) {
    m_State = State::Checking;
    m_CheckStartTime = Time::RealSinceStart();
    m_PrivacyPolicy = config.privacyPolicy;
    m_OnGetDone = std::move(onGetDone);
    canvasConsent->SetActive(true);
    panelConsent->SetActive(false);
    loadingObj->SetActive(true);

    m_ConsentService = ChooseService(config);
    // The service may answer inside this call, so the state, the action and the objects must all
    // be set before it.
    m_ConsentService->CheckConsent([this](bool hasConsent) {
        // An answer that comes after the time limit finds the state at Asking and is dropped; the
        // player's tap then decides.
        if (m_State == State::Checking) hasConsent ? Finish() : Ask();
    });
}

void ConsentController::Update() {
    if (m_State != State::Checking) return;
    loadingObj->SetLocalEuler(loadingObj->LocalEuler() - Vec3(0, 0, kSpinDegreesPerSecond * Time::UnscaledDelta()));
    if (Time::RealSinceStart() - m_CheckStartTime >= kMaxCheckSeconds) Ask();
}

void ConsentController::Ask() {
    m_State = State::Asking;
    panelConsent->SetActive(true);
    loadingObj->SetActive(false);
    // Removing first keeps a second round of asking from leaving two handlers on the button.
    btnConsentURL->onClick.Remove(*this);
    btnConsentURL->onClick.Add(*this, [this] {
        DeviceHelpers::OpenPrivacyPolicyURL(m_PrivacyPolicy);
        // The browser may open behind the game, or there may be none.
        if (Text* link = btnConsentURL->node().FindBelow<Text>()) link->text = m_PrivacyPolicy;
    });
    btnAccept->onClick.Remove(*this);
    btnAccept->onClick.Add(*this, [this] { Finish(); });
}

void ConsentController::Finish() {
    m_State = State::Done;
    // Also reached when consent was already there, so the service hears of it in each run that
    // gets past this screen.
    m_ConsentService->SetAcceptConsent();
    canvasConsent->SetActive(false);
    // The member is emptied before the action runs, so the action can't be run twice, even if it
    // leads back here.
    Invoke(std::exchange(m_OnGetDone, {}));
}

}  // namespace Qelv
