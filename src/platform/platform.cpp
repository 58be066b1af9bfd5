#include "platform/platform.h"

#include "engine/base/failure.h"
#include "platform/device/browser.h"
#include "platform/device/data_folder.h"
#include "platform/device/device_info.h"
#include "platform/device/guid_source.h"
#include "platform/device/http_client.h"
#include "platform/device/preference_store.h"
#include "platform/device/settings.h"
#include "platform/device/vibrator.h"
#include "platform/script_registry.h"
#include "platform/standins/ads/local_bidding_sdk.h"
#include "platform/standins/ads/local_consent_management.h"
#include "platform/standins/ads/local_mediation_sdk.h"
#include "platform/standins/analytics/analytics_journal.h"
#include "platform/standins/analytics/local_analytics.h"
#include "platform/standins/local_advertising_id.h"
#include "platform/standins/local_game_backend.h"
#include "platform/standins/local_mail_composer.h"
#include "platform/standins/local_notification_center.h"
#include "platform/standins/local_review_manager.h"
#include "platform/standins/store/local_store.h"

namespace platform {
namespace {

constexpr const char* kPrefsFile = "prefs.db";

Platform* s_Current = nullptr;

}  // namespace

/// The order matters: the lock comes first, and the settings may refuse the start before the store has touched a file.
struct Platform::Facilities {
    // Refers to the platform's own m_Options, which is declared before the facilities and so
    // outlives them.
    const PlatformOptions& options;
    DataFolder folder{options.dataDir};
    // Whether a save exists decides what Load may repair: without one a missing salt is drawn
    // anew, with one it stops the start.
    platform::Settings settings =
        platform::Settings::Load(folder.File("settings.json"), PreferenceStore::Exists(folder.File(kPrefsFile)));
    // Only a headless run without durableSaves settles for cached writes; a windowed run gets
    // OnDisk whatever durableSaves says.
    PreferenceStore prefs{folder.File(kPrefsFile),
                          options.headless && !options.durableSaves ? Durability::Cached : Durability::OnDisk};
    GuidSource guids{options.headless ? std::optional(options.seed) : std::nullopt};
    DeviceInfo device{folder, guids, options.headless};
    HttpClient http{options.headless};
    Vibrator vibrator{!options.headless};
    // Inside Platform the method Browser hides the class of that name, hence the prefix; the same
    // goes for Settings above.
    platform::Browser browser{!options.headless};
    ScriptRegistry scripts;
};

/// A stand-in takes the platform in its constructor and registers its outcomes with Scripts() there.
struct Platform::StandIns {
    Platform& platform;
    LocalAdvertisingId advertisingId{platform};
    LocalGameBackend backend{platform};
    LocalMailComposer mail{platform};
    LocalNotificationCenter notifications{platform};
    LocalReviewManager review{platform};
    LocalStore store{platform};
    LocalMediationSdk mediation{platform};
    LocalBiddingSdk bidding{platform};
    LocalConsentManagement consentManagement{platform};
    // Must stay above the SDKs that are handed it: members are built in this order and destroyed
    // in reverse, so the journal exists for as long as they do.
    AnalyticsJournal journal{platform};
    LocalSocialSdk social{platform, journal};
    LocalAppAnalyticsSdk appAnalytics{platform, journal};
    LocalAttributionSdk attribution{journal};
};

Platform::Platform(PlatformOptions options) : m_Options(std::move(options)) {
    m_Facilities.reset(new Facilities{m_Options});
    m_StandIns.reset(new StandIns{*this});
    Scripts().Add("network", "on", [this] { SetReachable(true); });
    Scripts().Add("network", "off", [this] { SetReachable(false); });
    Scripts().Add("disk", "ok", [this] { Prefs().SimulateFullDisk(false); });
    Scripts().Add("disk", "full", [this] { Prefs().SimulateFullDisk(true); });
    // Runs after every registration above, so the options can name any of those outcomes. An
    // unknown one throws and abandons the construction.
    for (const auto& [name, outcome] : m_Options.scripts) Script(name, outcome);
    // Comes last, so a constructor that throws leaves no dangling pointer behind.
    s_Current = this;
}

Platform::~Platform() {
    // A platform built later may have taken the place, and must keep it when this one goes.
    if (s_Current == this) s_Current = nullptr;
}

Platform& Platform::Current() {
    if (!s_Current) throw std::logic_error("There is no platform");
    return *s_Current;
}

std::string Platform::ProductName() {
    return "Tarnwick Shelves";
}

std::string Platform::Version() {
    return TARNWICK_VERSION;
}

std::string Platform::ApplicationId() {
    return "com.tarnwick.shelves";
}

bool Platform::IsIos() const {
    return Settings().iosPaths;
}

std::string Platform::StartupNotice() const {
    // One put back from its backup is told in the game, as the other records put back are.
    const std::string& copy = m_Facilities->prefs.DamagedCopy();
    if (copy.empty() || m_Facilities->prefs.IsRestoredFromBackup()) return {};
    // Shows the file name without its folder: "a/b.db" gives "b.db". With no slash, rfind returns
    // npos, adding 1 wraps to 0 and the whole text is kept.
    return "Your saved game was damaged, so a new one has been started. The old file is kept in the data folder as " +
           copy.substr(copy.rfind('/') + 1) + ".";
}

void Platform::Update() {
    Http().Update();
    Prefs().Update();
    // Swapping the queue out first lets an action call Later safely: what it adds lands in the new
    // queue and waits for the next Update, so an action that requeues itself cannot hold up the
    // frame.
    for (const auto& action : std::exchange(m_Later, {})) engine::Guard("a service's answer", action);
    engine::Guard("a reminder", [this] { m_StandIns->notifications.DeliverDue(); });
    // Queued rather than called, so mediation first updates in the second Update, among the
    // answers and after those queued during this one.
    Later([this] { m_StandIns->mediation.Update(); });
}

void Platform::Later(std::function<void()> action) {
    // An empty function is dropped here, since calling it in Update would throw
    // std::bad_function_call.
    if (action) m_Later.push_back(std::move(action));
}

void Platform::Script(const std::string& name, const std::string& outcome) {
    Scripts().Run(name, outcome);
}

void Platform::SetReachable(bool isReachable) {
    // The flag that IsReachable reports and the HTTP client's offline state change together, so go
    // through here rather than setting either alone.
    m_IsReachable = isReachable;
    Http().SetOffline(!isReachable);
}

// clang-format off
ScriptRegistry& Platform::Scripts() { return m_Facilities->scripts; }
const DataFolder& Platform::Folder() const { return m_Facilities->folder; }
const Settings& Platform::Settings() const { return m_Facilities->settings; }
PreferenceStore& Platform::Prefs() { return m_Facilities->prefs; }
DeviceInfo& Platform::Device() { return m_Facilities->device; }
GuidSource& Platform::Guids() { return m_Facilities->guids; }
HttpClient& Platform::Http() { return m_Facilities->http; }
Vibrator& Platform::Vibration() { return m_Facilities->vibrator; }
Browser& Platform::Browser() { return m_Facilities->browser; }

IAdvertisingId& Platform::AdvertisingId() { return m_StandIns->advertisingId; }
IGameBackend& Platform::Backend() { return m_StandIns->backend; }
// The same object as Backend(), so both interfaces act on one backend's state.
IGameBackendServer& Platform::BackendServer() { return m_StandIns->backend; }
IMailComposer& Platform::Mail() { return m_StandIns->mail; }
INotificationCenter& Platform::Notifications() { return m_StandIns->notifications; }
IReviewManager& Platform::Review() { return m_StandIns->review; }
IStore& Platform::Store() { return m_StandIns->store; }

IMediationSdk& Platform::Mediation() { return m_StandIns->mediation; }
IBiddingSdk& Platform::Bidding() { return m_StandIns->bidding; }
IConsentManagementSdk& Platform::ConsentManagement() { return m_StandIns->consentManagement; }
ISocialSdk& Platform::Social() { return m_StandIns->social; }
IAppAnalyticsSdk& Platform::AppAnalytics() { return m_StandIns->appAnalytics; }
IAttributionSdk& Platform::Attribution() { return m_StandIns->attribution; }
AnalyticsJournal& Platform::Journal() { return m_StandIns->journal; }
// clang-format on

}  // namespace platform
