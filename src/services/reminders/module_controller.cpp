/*
 * Sets up the one host node that carries the long-lived modules and makes it reachable from
 * anywhere. Build creates the node with its children; Awake then either claims the place of the
 * live host or destroys the newcomer. Both static lookups read that same place, so they find
 * nothing before the first Awake.
 */
#include "services/reminders/module_controller.h"

#include "core/cheats/cheat_code.h"
#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "services/reminders/notification_behaviour.h"
#include "services/sheets/google_sheet_to_csv.h"
#include "services/support/built_in_tools.h"

namespace Qelv {

namespace {

Ref<ModuleController>& LiveHost() {
    return RunLocal<Ref<ModuleController>>();
}

}  // namespace

// Awake looks for the modules below the host's node, so a new module has to be added as a child
// here to be found there.
void ModuleController::Build() {
    Node& host = Scene::Create("ModuleController");
    host.Add<ModuleController>();
    host.AddChild("NotificationBehaviour").Add<NotificationBehaviour>();
    CheatCode::Build(host, {AddBuiltInTools, AddHubTools});
    host.AddChild("GoogleSheetToCSV").Add<GoogleSheetToCSV>();
}

ModuleController& ModuleController::Instance() {
    return *LiveHost();
}

CheatCode* ModuleController::FindCheatCode() {
    // Asks whether there is a host first, since Instance() would throw without one.
    return LiveHost() ? LiveHost()->cheatCode.Get() : nullptr;
}

void ModuleController::Awake() {
    // The return matters: a second host that went on would take the place of the first and of its
    // modules.
    if (LiveHost()) return node().Destroy();
    LiveHost() = *this;
    node().KeepAcrossLoads();
    // Inactive children are searched too, so a module that is switched off is still found.
    notificationBehaviour = node().FindBelow<NotificationBehaviour>(Search::IncludeInactive);
    cheatCode = node().FindBelow<CheatCode>(Search::IncludeInactive);
    googleSheetToCsv = node().FindBelow<GoogleSheetToCSV>(Search::IncludeInactive);
    InitConstParam();
}

void ModuleController::InitConstParam() {
    Time::SetTargetFrameRate(60);
    const bool logsEverything = platform::Platform::Current().Prefs().GetInt(LOG_ENABLED_KEY) == 1;
    Log::SetFilter(logsEverything ? LogLevel::Info : LogLevel::Warning);
}

}  // namespace Qelv
