// The platform's consent form, and the SDKs that may start only after it.

#include "core/events/event_controller.h"
#include "core/registry/type_registry.h"
#include "core/utils/string_helper.h"
#include "platform/platform.h"
#include "platform/standins/ads/consent_management_sdk.h"
#include "platform/standins/analytics/analytics_sdks.h"
#include "services/ads/mediation_module.h"
#include "services/hub/hub_modules.h"

namespace Qelv {
namespace {

using platform::ConsentStatus;
using platform::Platform;

platform::IConsentManagementSdk& ConsentSdk() {
    return Platform::Current().ConsentManagement();
}

}  // namespace

// Only asks for consent. The SDKs are started by IE_WaitConsent, which watches for the outcome. In
// the editor this does nothing at all, so there the start has to come by another way, such as
// RequestATT.
void ServicesController::RequestCMP() {
    if (isEditor) return;
    const std::string testDevice = DataNormal().GetString("CMP_DEVICE_HASHED_ID", "");
    Log::Warning("CMP Test Id:" + testDevice);

    platform::IConsentManagementSdk::Request request;
    if (!StringHelper::IsBlank(testDevice)) {
        Log::Warning("Enable CMP Test");
        request.testDeviceHashedIds = {testDevice};
    }
    // Started before the request, so the waiting does not depend on when or how the answer comes.
    // If consent is already held, the SDKs start on the next frame without a form.
    StartRoutine(IE_WaitConsent());
    ConsentSdk().Update(request, WhileAlive(*this, [this](const auto& error) { OnConsentInfoUpdated(error); }));
}

void ServicesController::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    // Having no form to show is not an error: GiveUpOnForm then gets an empty value, logs nothing
    // and just ends the waiting.
    if (error || !ConsentSdk().IsFormAvailable()) return GiveUpOnForm(error);
    LoadForm();
}

void ServicesController::LoadForm() {
    ConsentSdk().LoadForm(WhileAlive(*this, [this](const std::optional<std::string>& error) {
        // A form that loaded is shown only while consent is still required; in any other state the
        // waiting ends without it.
        if (error || ConsentSdk().Status() != ConsentStatus::Required) return GiveUpOnForm(error);
        ConsentSdk().ShowForm(WhileAlive(*this, [this](const std::optional<std::string>& showError) {
            // Nothing is done here when the form closes without an error, because IE_WaitConsent
            // sees the new status by itself.
            if (showError) GiveUpOnForm(showError);
        }));
    }));
}

// Starts nothing itself. It sets the flag that IE_WaitConsent polls, so every path that ends
// without a form must come through here.
void ServicesController::GiveUpOnForm(const std::optional<std::string>& error) {
    if (error) Log::Error(*error);
    m_IsCMPDontShow = true;
}

// Waits at least one frame, even if the outcome is known, so the SDKs never start inside
// RequestCMP.
Routine ServicesController::IE_WaitConsent() {
    do {
        co_await NextFrame();
    } while (!m_IsCMPDontShow && ConsentSdk().Status() != ConsentStatus::Obtained);
    InitSDKAfterATT(true);
}

// Reached both from the consent wait and from RequestATT, in either order; whichever comes first
// does the work.
void ServicesController::InitSDKAfterATT(bool isHaveIDFA) {
    // A second start would replace the ad service under its load loops and lose the callbacks that it holds.
    if (std::exchange(Modules().hasStartedSdks, true)) return;
    Modules().attribution.InitAdjust(config->adjustConfig.androidID, config->adjustConfig.iosID);

    // The module is kept in a member because it drops the SDK's answer if it is destroyed before
    // that comes.
    Modules().setUpSocial = std::make_unique<SetUpFacebookModule>();
    // The result is ignored, so FACEBOOK_LOADED says that the attempt has ended, not that it
    // succeeded. The ads below do not wait for it.
    Modules().setUpSocial->Init([this, isHaveIDFA](bool) {
        Platform::Current().Social().SetAdvertiserTracking(isHaveIDFA);
        Platform::Current().Social().SetAdvertiserIdCollection(isHaveIDFA);
        RaiseInitEvent(EventList::Service::FACEBOOK_LOADED);
    });
    InitAdsAfterGDPR();
}

void ServicesController::InitAdsAfterGDPR() {
    if (!isEditor) return StartMediation();
    Modules().ads = std::make_unique<AdsMock>(config->IsEditorAdsLoaded);
    RaiseEvent(EventList::Service::INIT_AD_DONE, {this});
}

void ServicesController::StartMediation() {
    auto mediation = std::make_unique<ApplovinModule>(Platform::Current().Mediation(), Platform::Current().Bidding());
    // A failed start raises no event, so whoever waits for INIT_AD_DONE must cope with it never
    // coming.
    const auto afterInit = [this](bool isStarted) {
        if (isStarted) RaiseInitEvent(EventList::Service::INIT_AD_DONE);
    };
    mediation->Init(config->listApplovinHackConfig, config->ApplovinConfig, config->AmazonConfig,
                    /*isAcceptConsent=*/true, /*isAutoReload=*/true, afterInit, PushAction());
    // This callback and the next hold a bare `this`, which works because the hub owns the module
    // and must not be outlived by it.
    mediation->onAdRevenueAction = [this](AdsEnum adType, float revenue) { Data().OnAdRevenue(adType, revenue); };
    mediation->SetOnClick(AdsEnum::BANNER_BOTTOM, [this] { PushEvent("click_banner_ads"); });
    Modules().ads = std::move(mediation);
    Log::Info("Ads:" + FullTypeName(TypeKey<ApplovinModule>()));
    RequestUserIdfa();
}

}  // namespace Qelv
