/*
 * Keeps the player's consent as a stored flag and, without it, asks the mediation SDK whether
 * consent applies.
 */
#include "services/ads/consent_service.h"

#include "engine/base/log.h"
#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "platform/standins/ads/mediation_sdk.h"

namespace Qelv {

using platform::Platform;

bool ConsentMock::IsHaveConsent() const {
    // Only the key's presence counts; its value isn't read.
    return Platform::Current().Prefs().HasKey(IS_ACCEPT_CONSENT);
}

void ConsentMock::SetAcceptConsent() {
    Platform::Current().Prefs().SetInt(IS_ACCEPT_CONSENT, 1);
    Platform::Current().Prefs().Flush();
}

void ApplovinConsentModule::CheckConsent(std::function<void(bool)> onConsentState) {
    if (IsHaveConsent()) return onConsentState(true);
    const std::string key = m_ApplovinConfig.ForPlatform().appID;
    if (key.empty()) {
        engine::Log::Error("Applovin ID null, cannot init SDK for Consent");
        return onConsentState(false);
    }

    platform::IMediationSdk& sdk = Platform::Current().Mediation();
    // Listens before starting, so that a notice sent during Start isn't missed, and stops at the
    // first one, so the caller is answered once. Only DoesNotApply answers true, and that isn't
    // stored, so a later check asks again.
    sdk.started.Add(*this, [this, &sdk, onConsentState](platform::ConsentDialogState state) {
        sdk.started.Remove(*this);
        onConsentState(state == platform::ConsentDialogState::DoesNotApply);
    });
    sdk.SetSdkKey(key);
    sdk.Start({});
}

}  // namespace Qelv
