/*
 * Starts the Firebase and Facebook SDKs and tells the caller whether each is ready. Both modules
 * keep a state that turns away a second start while one is running, and both tie the SDK's answer
 * to their own lifetime. They differ after a failure: Firebase keeps the result and repeats it to
 * later callers, whereas Facebook goes back to its first state and may be tried again.
 */
#include "services/hub/set_up_modules.h"

#include "core/engine.h"
#include "core/utils/string_helper.h"
#include "engine/base/dispatcher.h"
#include "platform/platform.h"
#include "platform/standins/analytics/analytics_sdks.h"

namespace Qelv {

using platform::Platform;

void SetUpFirebaseModule::Init(ResultCallback callback) {
    // Stored before the state is looked at, so a call made during the check is logged as an error
    // and yet its callback replaces the earlier one and receives the answer.
    m_CallBack = std::move(callback);
    switch (m_State) {
        case SdkState::NotInit:
            return CheckDependencies();
        case SdkState::Initializing:
            return Log::Error("Call Init Firebase while initializing");
        case SdkState::Initialized:
            Log::Error("Call Init Firebase but initialized");
            return Report();
        case SdkState::FailInit:
            Log::Error("Call Init Firebase but already fail initialized");
            return Report();
    }
}

// The state changes before the SDK is asked, so that a call to Init in the meantime finds
// Initializing and does not start a second check.
void SetUpFirebaseModule::CheckDependencies() {
    m_State = SdkState::Initializing;
    const auto onChecked = [this](const std::optional<std::string>& problem) {
        // Must be set before Report, which passes on the readiness of the module. Both outcomes
        // are final, as nothing returns to NotInit.
        m_State = problem ? SdkState::FailInit : SdkState::Initialized;
        if (problem) Log::Error(fmt::format("Could not resolve all Firebase dependencies: {0}", *problem));
        Report();
    };
    Platform::Current().AppAnalytics().CheckAndFixDependencies(WhileAlive(*this, onChecked));
}

void SetUpFirebaseModule::Report() {
    if (IsReady()) Log::Warning("Firebase App ID:" + Platform::Current().AppAnalytics().AppId());
    Invoke(m_CallBack, IsReady());
}

// The first two refusals only log; the callback given with them is not run.
void SetUpFacebookModule::Init(ResultCallback callback) {
    if (m_State == SdkState::Initialized) return Log::Error("Call Init Facebook but initialized");
    if (m_State == SdkState::Initializing) return Log::Error("Call Init Facebook while initializing");
    // The SDK is already running though this module did not start it, so its answer is handled
    // directly and Init is not called on it again.
    if (IsReady()) return OnAnswer(callback);
    m_State = SdkState::Initializing;
    Platform::Current().Social().Init(WhileAlive(*this, [this, callback] { OnAnswer(callback); }));
}

bool SetUpFacebookModule::IsReady() const {
    return Platform::Current().Social().IsInitialized();
}

void SetUpFacebookModule::OnAnswer(const ResultCallback& callback) {
    platform::ISocialSdk& sdk = Platform::Current().Social();
    // Has to be read before the state is overwritten below. It is false when the SDK was found
    // running, and the version and app id are then not logged.
    const bool wasStartedHere = m_State == SdkState::Initializing;
    const bool isReady = sdk.IsInitialized();
    // A failure leads back to NotInit, which lets a later Init try again.
    m_State = isReady ? SdkState::Initialized : SdkState::NotInit;
    if (isReady) sdk.ActivateApp();
    isReady ? Log::Info("Facebook init done") : Log::Error("Facebook init fail");
    if (wasStartedHere) {
        Log::Warning("Facebook SDK Version: " + sdk.Version());
        Log::Warning("Facebook AppID: " + (StringHelper::IsBlank(sdk.AppId()) ? "null" : sdk.AppId()));
    }
    // Handed to the dispatcher instead of being called here. The lambda holds copies of the
    // callback and the result and nothing of the module, so it does not need the module to be
    // alive when it runs.
    Dispatcher::Post([callback, isReady] { Invoke(callback, isReady); });
}

}  // namespace Qelv
