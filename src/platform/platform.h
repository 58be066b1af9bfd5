#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Browser;
class DataFolder;
class DeviceInfo;
class GuidSource;
class HttpClient;
class PreferenceStore;
class ScriptRegistry;
class Vibrator;
struct Settings;

class AnalyticsJournal;
class IAdvertisingId;
class IAppAnalyticsSdk;
class IAttributionSdk;
class IBiddingSdk;
class IConsentManagementSdk;
class IGameBackend;
class IGameBackendServer;
class IMailComposer;
class IMediationSdk;
class INotificationCenter;
class IReviewManager;
class ISocialSdk;
class IStore;

struct PlatformOptions {
    /// Empty for the user's usual folder.
    std::string dataDir;
    bool developer = false;
    /// For runs on virtual time: no browser or vibration, and every answer follows from `seed` and the frame count.
    bool headless = false;
    uint64_t seed = 0;
    /// Names and outcomes for Script, applied before the game can ask anything.
    std::vector<std::pair<std::string, std::string>> scripts;
    /// Headless, yet saving as a window does: each save waits for the disk and is made beside the frame. For measuring.
    bool durableSaves = false;
};

/// Everything outside the game: the device, and the local stand-ins for outside services. The application builds one
/// before the first scene and keeps it until the last scene is gone. Include the header of whatever you reach through
/// it; this one only names them.
class Platform {
public:
    /// Throws StartupError when the game must not start; an existing save is then left untouched.
    explicit Platform(PlatformOptions options);
    ~Platform();

    /// Throws when there is none.
    static Platform& Current();

    static std::string ProductName();
    static std::string Version();
    static std::string ApplicationId();

    const PlatformOptions& Options() const { return m_Options; }
    bool IsDeveloper() const { return m_Options.developer; }
    /// Whether the settings ask for the iOS behaviour in place of the Android one.
    bool IsIos() const;
    /// The stand-ins need no network, so this is true until "network off" is scripted.
    bool IsReachable() const { return m_IsReachable; }
    /// Something the player has to be told at this start; usually empty.
    std::string StartupNotice() const;

    /// Once a frame, also while game time is frozen.
    void Update();
    /// Runs the action in the next Update, in order of arrival. This is how stand-ins answer.
    void Later(std::function<void()> action);

    /// Tells a stand-in how to behave from now on. Throws for a name or an outcome that nobody registered.
    void Script(const std::string& name, const std::string& outcome);
    ScriptRegistry& Scripts();

    const DataFolder& Folder() const;
    const platform::Settings& Settings() const;
    PreferenceStore& Prefs();
    DeviceInfo& Device();
    GuidSource& Guids();
    HttpClient& Http();
    Vibrator& Vibration();
    platform::Browser& Browser();

    IAdvertisingId& AdvertisingId();
    IGameBackend& Backend();
    IGameBackendServer& BackendServer();
    IMailComposer& Mail();
    INotificationCenter& Notifications();
    IReviewManager& Review();
    IStore& Store();

    IMediationSdk& Mediation();
    IBiddingSdk& Bidding();
    IConsentManagementSdk& ConsentManagement();
    ISocialSdk& Social();
    IAppAnalyticsSdk& AppAnalytics();
    IAttributionSdk& Attribution();
    AnalyticsJournal& Journal();

private:
    struct Facilities;
    struct StandIns;

    void SetReachable(bool isReachable);

    PlatformOptions m_Options;
    bool m_IsReachable = true;
    std::vector<std::function<void()>> m_Later;
    std::unique_ptr<Facilities> m_Facilities;
    std::unique_ptr<StandIns> m_StandIns;
};

}  // namespace platform
