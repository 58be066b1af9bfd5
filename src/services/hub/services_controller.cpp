// The hub's modules, its life cycle and its saves.

#include "core/core.h"
#include "core/utils/log_buffer.h"
#include "core/utils/parse_number.h"
#include "engine/base/dispatcher.h"
#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "services/ab_test/analytic_ab_test_module.h"
#include "services/hub/hub_modules.h"
#include "services/storage/data_controller.h"
#include "services/storage/secure_local_prefs_module.h"
#include "services/store/iap_store_module.h"
#include "services/support/device_helpers.h"
#include "services/support/support_mail.h"

namespace Qelv {
namespace {

namespace Service = EventList::Service;

constexpr float kTimeRefreshSeconds = 60;

/// The 3 of "AB_20240101_v3".
std::optional<int> VariantNumber(std::string_view variantName) {
    // Drops the first two pieces: "AB_20240101_v3" becomes "20240101_v3" and then "v3". A name
    // with fewer than two underscores has no number.
    for (int piece = 0; piece < 2; ++piece) {
        const auto separator = variantName.find('_');
        if (separator == variantName.npos) return std::nullopt;
        variantName.remove_prefix(separator + 1);
    }
    const std::string_view third = variantName.substr(0, variantName.find('_'));
    // The first character is dropped whatever it is, so "v3" gives 3. The test for empty comes
    // first because substr(1) of an empty text would throw.
    return third.empty() ? std::nullopt : ParseWholeText<int>(third.substr(1));
}

/// Saves the whole game now, and answers whether that reached the disk.
bool CommitSave() {
    // Without a data controller, or during a debug reset, nothing is written and the answer is
    // false.
    auto* data = Controllers::Find<DataController>();
    if (!data || Shared::Game().isDebugReset) return false;
    data->SaveData();
    return platform::Platform::Current().Prefs().Flush();
}

std::unique_ptr<IapStoreModule> MakePurchaseService(ServicesController& hub) {
    // Makes one callback per event name, each of which pushes the product id as "package" with the
    // value 1. They hold the hub by reference, so the purchase service must not outlive it.
    const auto push = [&hub](const char* eventName) {
        return [&hub, eventName](const std::string& productId) {
            hub.PushEvent(eventName, 1, {{"package", productId}});
        };
    };
    auto service = std::make_unique<IapStoreModule>(hub.config->IapConfig, hub.DataSecure(),
                                                    platform::Platform::Current().Store(), CommitSave);
    service->SetCallbackAnalytic(push("iap_debug_open"), push("iap_debug_success_1"), push("iap_debug_success_2"),
                                 push("iap_debug_fail"));
    return service;
}

}  // namespace

// The hub's m_Local is still empty while this runs. The modules that receive the hub here must not
// call its accessors from their constructors, since Local() would then start building a second
// set.
ServicesController::LocalModules::LocalModules(ServicesController& hub)
    : location(hub, json, hub.isEditor), timeServer(hub) {
    dataSecure =
        hub.isEditor ? std::make_unique<EditorSecurePrefsModule>(json) : std::make_unique<SecureLocalPrefsModule>(json);
}

// Modules() still fails at this point, so only the local modules and the configuration may be
// used. The leaderboard is declared before the score module and is therefore ready to be passed to
// it.
ServicesController::ServiceModules::ServiceModules(ServicesController& hub)
    : score(hub.DataSecure(), leaderBoard),
      abTest(std::make_unique<AnalyticABTestModule>(hub.DataNormal(), hub.config->abTestConfigs)),
      appAnalytic(setUpAppAnalytics, hub.config->EventTable().NamesWhere(
                                         &AdjustAnalyticEventConfig::PlatformParam::isPushEventFirebase, false)) {
    iap = MakePurchaseService(hub);
}

ServicesController::ServicesController() : ServicesController(ServicesConfig::Load()) {}

ServicesController::ServicesController(std::shared_ptr<ServicesConfig> config) : config(std::move(config)) {}

// Defined here because the module structs are complete only where hub_modules.h is included, and
// destroying them needs the full types.
ServicesController::~ServicesController() = default;

// Registers one object under two types, so it can be found as the hub and as IEconomyReport.
void ServicesController::LocateController() {
    Controllers::Add(this);
    Controllers::AddAs<IEconomyReport>(this);
}

// Builds the local modules on first use, so the stores and the saved records can be reached before
// the hub wakes.
ServicesController::LocalModules& ServicesController::Local() {
    if (!m_Local) InitBindingInjection();
    return *m_Local;
}

// Unlike Local(), this builds nothing on demand: the modules exist from InitServices onwards, and
// an earlier call ends in Fail.
ServicesController::ServiceModules& ServicesController::Modules() {
    if (!m_Services) Fail("The services hub has not woken yet");
    return *m_Services;
}

// clang-format off
IDataService& ServicesController::DataNormal() { return Local().dataNormal; }
IDataService& ServicesController::DataSecure() { return *Local().dataSecure; }
// The remote store is the normal local store, so LoadRemoteData works on the same data as
// DataNormal().
IDataService& ServicesController::DataRemote() { return DataNormal(); }
IJsonService& ServicesController::Json() { return Local().json; }
ITimeService& ServicesController::Time() { return Local().time; }
ITimeServer& ServicesController::TimeServer() { return Local().timeServer; }
IUserLocation& ServicesController::Location() { return Local().location; }
ServiceData& ServicesController::Data() { return *Local().serviceData; }
IAdsService& ServicesController::Ads() { return *Modules().ads; }
IInAppPurchaseService& ServicesController::IAP() { return *Modules().iap; }
ILeaderBoardService& ServicesController::LeaderBoard() { return Modules().leaderBoard; }
IScoreService& ServicesController::Score() { return Modules().score; }
IAnalyticABTestService& ServicesController::ABTest() { return *Modules().abTest; }
ILoginService& ServicesController::Login() { return Modules().login; }
// clang-format on

void ServicesController::InitBindingInjection() {
    // Built aside and stored in m_Local as the last step. Until then Local() would enter this
    // method again, which is why the secure store is taken from the new object and not from
    // DataSecure().
    auto local = std::make_unique<LocalModules>(*this);
    IDataService& store = *local->dataSecure;
    local->serviceData = store.GetObject(SERVICE_DATA_KEY, std::make_shared<ServiceData>());
    // Init follows the load, because it rebuilds the milestones from the marks that were just
    // read.
    local->serviceData->Init(config->adjustEventConfig.get(), PushAction());
    local->analyticSaveData =
        store.GetObject(AnalyticSaveData::ANALYTIC_DATA_KEY, std::make_shared<AnalyticSaveData>());
    local->adMilestones = config->EventTable().GetListMilestone();
    Pool::Set(local->serviceData);
    Pool::Set(local->analyticSaveData);
    m_Local = std::move(local);
}

void ServicesController::BehaviourAwake() {
    // The hub outlives a scene load, and the new scene's event controller wakes it again.
    if (IsInitAllServices()) return;
    if (isEditor) Log::SetFilter(LogLevel::Info);
    SaveLog::CaptureEngineLog();
    // Has to come before anything that goes through Modules(). The time refresh and the review
    // flow below need only the local modules.
    InitServices();
    StartTimeRefresh();
    StartRoutine(IE_CountOneSec());
    Local().review.RequestInfo();
}

void ServicesController::InitServices() {
    // A missing key reads as true and so marks the first launch. The flag is written back as false
    // at once, while m_IsNewInstall keeps the answer for this session.
    m_IsNewInstall = DataNormal().GetBool(SERVICE_FIRST_TIME, true);
    if (m_IsNewInstall) DataNormal().SetBool(SERVICE_FIRST_TIME, false);

    // Set before the steps below, so that they and their callbacks can reach the modules through
    // the accessors.
    m_Services = std::make_unique<ServiceModules>(*this);
    // Should the answer come while the hub is still initializing, RaiseInitEvent holds the event
    // back until BehaviourStart.
    m_Services->setUpAppAnalytics.Init([this](bool isReady) {
        if (isReady) RaiseInitEvent(Service::FIREBASE_LOADED);
    });
    AddAnalyticBackEnds();
    RequestCMP();
    InitAnalyticAndSetupAbTest();
}

void ServicesController::InitAnalyticAndSetupAbTest() {
    // The back-ends come before the AB tests, because setting up a test can report its variant,
    // and that pushes an event and sets a user property.
    for (IAnalyticEvent* backEnd : Local().analytics) {
        backEnd->Init();
        // The table may be null, so a back-end has to cope without one.
        backEnd->Init(config->adjustEventConfig.get());
    }
    // The flags are settled first, so each test is handed over with its final IsActive.
    config->SetActiveAbByVersion();
    for (const ABTestConfig& test : config->abTestConfigs) SetUpAbTest(test);
}

// bind_front copies the key name, so the callback does not depend on abTest afterwards, but it
// does hold a plain pointer to the hub.
void ServicesController::SetUpAbTest(const ABTestConfig& abTest, bool isNewInstall) {
    ABTest().SetUpTest(abTest, isNewInstall,
                       std::bind_front(&ServicesController::ReportAbVariant, this, abTest.KeyName));
}

// "AB_20240101_v3" is pushed with the value 3. A name without a readable number is logged as an
// error and still pushed, with the value 1; the full name goes along as "version" in both cases.
void ServicesController::ReportAbVariant(const std::string& keyName, const std::string& variantName) {
    Log::Info("AB Test event:" + variantName);
    const auto number = VariantNumber(variantName);
    if (!number) Log::Error("Version Ab is not a number");
    Log::Warning(fmt::format("AbTest event value:{}", number.value_or(1)));
    PushEvent(keyName, static_cast<float>(number.value_or(1)), {{"version", variantName}});
    SetUserProperty("AB_Version", variantName);
}

void ServicesController::StartTimeRefresh() {
    // The address and the check type are set before the first request goes out. A saved address
    // takes the place of the default one.
    TimeServer().SetServerURL(DataSecure().GetString(SERVER_URL_KEY, TimeServerModule::DefaultURL()));
    TimeServer().SetCheckType(Data().timeCheckType);
    TimeServer().RequestTimeAuto(kTimeRefreshSeconds, [this](bool isSuccess) { OnTimeRefreshed(isSuccess); });
}

void ServicesController::RequestTimeServer() {
    TimeServer().RequestTimeNow([this](bool isSuccess) { OnTimeRefreshed(isSuccess); });
}

void ServicesController::OnTimeRefreshed(bool isSuccess) {
    // A failed request changes nothing: retention keeps its state and no event is raised.
    if (!isSuccess) return;
    // Retention is updated before the event, so listeners find it up to date.
    Local().retention.UpdateTimeNow();
    RaiseEvent(Service::UPDATE_TIME_SERVER);
}

// Has no end of its own; each round waits a second and then raises the event with the hub as its
// parameter.
Routine ServicesController::IE_CountOneSec() {
    while (true) {
        co_await RealSeconds(1);
        RaiseEvent(Service::COUNT_ONE_SEC, {this});
    }
}

// Events that arise during start-up are queued in order of arrival, and later ones go out
// directly. The text is copied into the queue, because a view could outlive what it points to.
void ServicesController::RaiseInitEvent(std::string_view sEvent) {
    if (m_IsInitializing) {
        m_InitEvents.emplace_back(sEvent);
    } else {
        RaiseEvent(sEvent, {this});
    }
}

void ServicesController::BehaviourStart() {
    // Cleared before the loop; otherwise RaiseInitEvent would put the events back into the queue
    // and they would not go out.
    m_IsInitializing = false;
    // The exchange empties the queue before the first event is raised, so the loop runs over a
    // list that no listener can change.
    for (const std::string& sEvent : std::exchange(m_InitEvents, {})) RaiseInitEvent(sEvent);
    // Connected after the flag is cleared, so INIT_IAP_DONE is raised directly and comes after the
    // queued events.
    IAP().ConnectInit(WhileAlive(*this, [this] { RaiseInitEvent(Service::INIT_IAP_DONE); }));
}

// Reacts to the hub's own start-up events as well: FIREBASE_LOADED, raised from InitServices,
// leads here to the cached events and then to the remote data.
void ServicesController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent == Service::FACEBOOK_LOADED) {
        PushCachedEvents();
    } else if (gameEvent == Service::FIREBASE_LOADED) {
        PushCachedEvents();
        LoadRemoteData();
    } else if (gameEvent == Service::INIT_AD_DONE) {
        StartAds();
    } else if (gameEvent == Service::ON_ADD_ANALYTIC_SAVE_DATA) {
        SaveUnlessReset();
    }
}

void ServicesController::LoadRemoteData() {
    // Listeners hear of the loaded configuration before the custom-event switch is applied.
    DataRemote().Load([this] {
        RaiseInitEvent(Service::REMOTE_CONFIG_LOADED);
        SetPushCustomEventFirebase();
    });
}

void ServicesController::BehaviourUpdate(float) {
    Dispatcher::Pump();
}

void ServicesController::BehaviourPauseApp(bool isPaused) {
    // Saves on the way into the background and not on return, since a mobile system may end a
    // paused app without a quit call.
    if (isPaused) SaveUnlessReset();
}

void ServicesController::BehaviourQuitApp() {
    SaveUnlessReset();
}

// During a debug reset a save would write the records still held in memory back to the store.
void ServicesController::SaveUnlessReset() {
    if (!Shared::Game().isDebugReset) SaveData();
}

// Both records are first put into the secure store and then the stores are saved; in the other
// order the save would miss their latest changes.
void ServicesController::SaveData() {
    DataSecure().SetObject(SERVICE_DATA_KEY, Data());
    DataSecure().SetObject(AnalyticSaveData::ANALYTIC_DATA_KEY, *Local().analyticSaveData);
    DataNormal().Save();
    DataSecure().Save();
}

// Updates the same two records as SaveData, but leaves out the Save calls of the stores and asks
// the preferences for a background flush instead.
void ServicesController::SaveDataInBackground() {
    DataSecure().SetObject(SERVICE_DATA_KEY, Data());
    DataSecure().SetObject(AnalyticSaveData::ANALYTIC_DATA_KEY, *Local().analyticSaveData);
    platform::Platform::Current().Prefs().FlushInBackground();
}

bool ServicesController::RateUs() {
    return Local().review.RateUs();
}

// The mail carries the player, service and game data as they stand in memory now, which may be
// newer than the last save.
bool ServicesController::SendEmail() {
    return SendSupportMail(config->emailSupport, {.advertisingId = m_UserIDFA,
                                                  .playerData = Json().ToJson(Shared::PlayerData()),
                                                  .serviceData = Json().ToJson(Data()),
                                                  .gameData = Json().ToJson(Shared::Game())});
}

void ServicesController::OpenPrivacyPolicyURL() const {
    DeviceHelpers::OpenPrivacyPolicyURL(config->privacyPolicy);
}

void ServicesController::RequestUserIdfa() {
    DeviceHelpers::RequestUserIdfa(m_UserIDFA);
}

}  // namespace Qelv
