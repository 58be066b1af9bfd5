/*
 * Checks the way from waking the hub to running services: consent first, then the SDKs, then the
 * events that announce them. Tests wake the scene with or without a consent view, script the SDKs'
 * answers, and watch the panel, the stored preferences and the heard events. A restart stands for
 * the next launch: what was saved remains, and the scene has to be woken again.
 */
#include "ads/consent/consent_controller.h"
#include "ads/hub_test.h"
#include "platform/device/browser.h"
#include "platform/device/preference_store.h"
#include "services/hub/service_data.h"
#include "services/interfaces/user_location.h"

namespace Qelv {
namespace {

namespace Service = EventList::Service;

class StartUp : public HubTest {
protected:
    void WakeBehindConsent() {
        // The view is built in the same scene load as the hub, so both are there before the first
        // frame.
        Wake([&] {
            consent = Scene::Create("Consent").Add<ConsentController>();
            BuildView(consent);
        });
    }
    bool IsAsking() const { return consent->panelConsent->ActiveInHierarchy(); }

    Ref<ConsentController> consent;
};

TEST_F(StartUp, NothingStartsUntilAcceptAndNobodyIsAskedTwice) {
    WakeBehindConsent();
    Wait(10);
    // Opening the privacy policy does not count as an answer: the panel stays and nothing starts.
    consent->btnConsentURL->onClick();
    EXPECT_EQ(device->Browser().LastOpened(), config->privacyPolicy);
    EXPECT_TRUE(IsAsking());
    EXPECT_FALSE(hub->IsInitAllServices());

    consent->btnAccept->onClick();
    Frames(10);
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(Heard(Service::INIT_AD_DONE), 1);

    // The stored answer is enough on the second launch: the canvas is off and the services have
    // started before any frame.
    Restart();
    WakeBehindConsent();
    EXPECT_FALSE(consent->canvasConsent->ActiveSelf());
    EXPECT_TRUE(hub->IsInitAllServices());
}

TEST_F(StartUp, WhereConsentDoesNotApplyThereIsNoPanel) {
    device->Script("consent", "does-not-apply");
    WakeBehindConsent();
    Frames();
    EXPECT_TRUE(hub->IsInitAllServices());
    // The result is stored under the same key, so it holds at the next launch too.
    EXPECT_TRUE(device->Prefs().HasKey("IS_ACCEPT_CONSENT"));
}

TEST_F(StartUp, ASilentSdkGivesThePanelAfterFiveSecondsAndItsLateAnswerIsIgnored) {
    device->Script("ads", "silent");
    device->Script("consent", "does-not-apply");
    WakeBehindConsent();
    // The limit is checked from both sides, at 4.9 and at 5.1 seconds.
    Wait(4.9f);
    EXPECT_FALSE(IsAsking());
    Wait(0.2f);
    EXPECT_TRUE(IsAsking());

    // The SDK now answers that consent does not apply. Taken at this point, that would close a
    // panel the player is already reading, and store an answer nobody gave.
    device->Script("ads", "ok");
    Frames(5);
    EXPECT_TRUE(IsAsking());
    EXPECT_FALSE(device->Prefs().HasKey("IS_ACCEPT_CONSENT"));
}

TEST_F(StartUp, TheSdksStartWhateverBecomesOfTheConsentForm) {
    for (const char* outcome : {"none", "required", "not-required", "fail-update", "fail-load", "fail-show"}) {
        Restart();
        device->Script("consent-form", outcome);
        Start();
        EXPECT_EQ(Heard(Service::INIT_AD_DONE), 1) << outcome;
        EXPECT_EQ(Heard(Service::FACEBOOK_LOADED), 1) << outcome;
    }
}

TEST_F(StartUp, AnSdkThatAnswersEarlyIsAnnouncedInTheStartStep) {
    Wake();
    // Lets the SDK answer outside a frame; the event must wait for the next frame and then be
    // raised once.
    device->Update();
    EXPECT_EQ(Heard(Service::FIREBASE_LOADED), 0);
    Frames();
    EXPECT_EQ(Heard(Service::FIREBASE_LOADED), 1);
}

TEST_F(StartUp, TheSecondsTickOnRealTime) {
    Start();
    // Game time stands still, so three ticks in three seconds can only come from real time.
    Time::SetScale(0);
    Wait(3);
    EXPECT_EQ(Heard(Service::COUNT_ONE_SEC), 3);
}

TEST_F(StartUp, KeysStayOutOfTheLog) {
    Start();
    EXPECT_EQ(LinesWith(config->ApplovinConfig.android.appID), 0);
    EXPECT_EQ(LinesWith(config->adjustConfig.androidID), 0);
    // Shows that the log does carry ad unit ids, without which the two zeros above would prove
    // little.
    EXPECT_GT(LinesWith(config->ApplovinConfig.android.bannerID), 0);
}

TEST_F(StartUp, APauseSavesTheHubUnlessTheDataWasReset) {
    Start();
    EXPECT_TRUE(hub->IsNewInstall());
    hub->SetRevAllAd(2);
    runtime->SetPaused(true);

    Restart();
    Start();
    EXPECT_FALSE(hub->IsNewInstall());
    hub->SetRevAllAd(3);
    // From here neither the pause nor the quit may write the 3, so the third launch has to read
    // the 2 saved by the first.
    Shared::Game().isDebugReset = true;
    runtime->SetPaused(true);
    runtime->Quit();
    device->Prefs().Flush();

    Restart();
    Start();
    EXPECT_NEAR(hub->GetRevAllAd(), 2, 0.01);
}

TEST(CompareVersion, ComparesNumbersAndRefusesOtherTexts) {
    // Parts are compared as numbers: 10 is above 9, though as text "1.10" comes before "1.9.3".
    EXPECT_TRUE(CompareVersion::IsHigher("1.10", "1.9.3"));
    EXPECT_TRUE(CompareVersion::IsEqual("2.0.1", "2.00.1"));
    // Refused are a single part, an empty part, a letter, a negative number and more than four
    // parts.
    for (const char* text : {"1", "1.", "1.x", "1.-2", "1.2.3.4.5"})
        EXPECT_ANY_THROW(CompareVersion::IsLower(text, "1.0")) << text;
}

TEST_F(StartUp, AnEditorAsksAtOnceAndNeverStartsTheAdNetwork) {
    config->IsEditorAdsLoaded = true;
    Wake([&] {
        // Set while the scene is being built, before the hub has run a frame.
        hub->isEditor = true;
        BuildView(*(consent = Scene::Create("Consent").Add<ConsentController>()));
    });
    ASSERT_TRUE(IsAsking());
    consent->btnAccept->onClick();
    Frames(10);
    EXPECT_EQ(Heard(Service::INIT_AD_DONE), 0);
    EXPECT_TRUE(hub->Location().IsRegionGDPR());

    // In the editor, accepting is not enough; this request brings in the mock ads, and repeating
    // it raises no second event.
    hub->RequestATT();
    hub->RequestATT();
    EXPECT_EQ(Heard(Service::INIT_AD_DONE), 1);
    EXPECT_EQ(hub->Ads().GetInfo(AdsEnum::INTERSTITIAL), "AdsMock");
    EXPECT_TRUE(hub->IsCanShowFullAds());
}

}  // namespace
}  // namespace Qelv
