#include "services/support/built_in_tools.h"

#include "core/cheats/cheat_code.h"
#include "core/cheats/log_viewer.h"
#include "core/cheats/show_fps.h"
#include "core/core.h"
#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "platform/standins/ads/mediation_sdk.h"
#include "services/ads/mediation_module.h"
#include "services/analytics/analytic_modules.h"
#include "services/analytics/event_counters.h"
#include "services/hub/services_controller.h"
#include "services/reminders/module_controller.h"
#include "services/support/data_reset.h"

namespace Qelv {
namespace {

/// Much faster than this, a frame's fixed steps take longer than the frame and the game never answers again.
constexpr float kFastestTimeScale = 100;

enum class CheatCodeExceptionType { Exception, OutOfRange, Null };

platform::PreferenceStore& Prefs() {
    return platform::Platform::Current().Prefs();
}

void ShowReporter(CheatCode& panel) {
    panel.SetCheatCodeState(ShowCheatCodeState::Hide);
    if (panel.reporter) panel.reporter->node().SetActive(true);
}

void ToggleFps(CheatCode& panel, CheatCodeParam& item) {
    if (!panel.showFps) return;
    Node& overlay = panel.showFps->node();
    overlay.SetActive(!overlay.ActiveSelf());
    item.buttonText = overlay.ActiveSelf() ? "Hide FPS" : "Show FPS";
}

void ToggleDebugLog(CheatCodeParam& item) {
    const bool isEnabled = Log::Filter() != LogLevel::Info;
    Log::SetFilter(isEnabled ? LogLevel::Info : LogLevel::Warning);
    Prefs().SetInt(ModuleController::LOG_ENABLED_KEY, isEnabled ? 1 : 0);
    item.buttonText = isEnabled ? "Debug Log: enabled" : "Debug Log: disabled";
}

void SetTimeScale(CheatCodeParam& item) {
    const float scale = item.Input().Float();
    if (scale < 0 || scale > kFastestTimeScale) {
        throw CheatRefusal(fmt::format("The time scale goes from 0 to {}", kFastestTimeScale));
    }
    Time::SetScale(scale);
}

void CreateException(CheatCodeParam& item) {
    switch (static_cast<CheatCodeExceptionType>(item.dropdownParam.value)) {
        case CheatCodeExceptionType::Exception:
            Fail("Cheat Code Exception");
        case CheatCodeExceptionType::OutOfRange:
            throw std::out_of_range("Cheat Code index out of range");
        case CheatCodeExceptionType::Null:
            Fail("Cheat Code null reference");
    }
}

void ShowMediationDebugger(CheatCode& panel) {
    platform::IMediationSdk& mediation = platform::Platform::Current().Mediation();
    if (!mediation.IsInitialized()) return;
    Log::Warning(mediation.DebugReport());
    ShowReporter(panel);
}

/// A stored 0 or 1 that a service reads when it starts.
void AddStoredSwitch(CheatCode& panel, const std::string& name, const std::string& key) {
    const auto label = [=] { return fmt::format("{}: {}", name, Prefs().GetInt(key)); };
    panel.AddCheatCodeButton(label(), [=](CheatCodeParam& item) {
        Prefs().SetInt(key, Prefs().GetInt(key) == 0 ? 1 : 0);
        item.buttonText = label();
    });
}

void AddEventCount(CheatCode& panel, const std::string& label, const std::string& eventName) {
    const std::string key = EventCountModule::COUNT_PREFIX + eventName;
    const auto store = [key](CheatCodeParam& item) { Prefs().SetInt(key, item.Input().Int()); };
    panel.AddCheatCodeButtonWithNumber(label, store, Prefs().GetInt(key));
}

void SetConsentTestDevice(CheatCodeParam& item) {
    Prefs().SetString("CMP_DEVICE_HASHED_ID", item.Input().value);
}

}  // namespace

void AddBuiltInTools(CheatCode& panel) {
    panel.AddCheatCodeButton("Show Reporter", [&panel](CheatCodeParam&) { ShowReporter(panel); });
    panel.AddCheatCodeButton("Show FPS", [&panel](CheatCodeParam& item) { ToggleFps(panel, item); });
    panel.AddCheatCodeButton("Toggle Debug Log", ToggleDebugLog);
    panel.AddCheatCodeButtonWithNumber("Time Scale", SetTimeScale, 2);
    panel.AddCheatCodeButton(kResetLabel, [](CheatCodeParam&) { ResetPlayerData(); });
    panel.AddCheatCodeButtonWithDropdown("Create Exception!!!!!", CreateException, {"Exception", "OutOfRange", "Null"});
    panel.AddCheatCodeButton(kResetKeepingAbLabel, [](CheatCodeParam&) { ResetPlayerDataWithoutChangeAb(); });
    AddStoredSwitch(panel, "Applovin Verbose Log", ApplovinModule::APPLOVIN_VERBOSE_LOGGING);
    AddEventCount(panel, "Set count inter ad", "show_full_ad");
    AddEventCount(panel, "Set count reward ad", "show_reward_ad");
    panel.AddCheatCodeButtonWithInput("Set CMP Hashed Id", SetConsentTestDevice, {{"", "test_id"}});
    panel.AddCheatCodeButton("Applovin MAX Mediation Debugger",
                             [&panel](CheatCodeParam&) { ShowMediationDebugger(panel); });
    AddStoredSwitch(panel, "Adjust Sandbox", AdjustAnalyticModule::ADJUST_SANDBOX);
}

void AddHubTools(CheatCode& panel) {
    if (!Controllers::Find<ServicesController>()) return;
    const auto setRevenue = [](CheatCodeParam& item) { Shared::Services().SetRevAllAd(item.Input().Float()); };
    panel.AddCheatCodeButtonWithNumber("Set Rev all ad", setRevenue, Shared::Services().GetRevAllAd());
}

}  // namespace Qelv
