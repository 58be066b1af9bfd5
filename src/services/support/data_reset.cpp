#include "services/support/data_reset.h"

#include "core/core.h"
#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "services/ab_test/ab_test_controller.h"
#include "services/analytics/analytic_save_data.h"
#include "services/hub/services_controller.h"
#include "services/storage/security_local_prefs.h"

namespace Qelv {
namespace {

void SaveAndQuit() {
    Shared::Game().isDebugReset = true;
    platform::PreferenceStore& prefs = platform::Platform::Current().Prefs();
    prefs.Seal();
    prefs.Flush();
    Application::RequestQuit();
}

}  // namespace

void ResetPlayerData() {
    SecurityLocalPrefs::DeleteAll();
    SaveAndQuit();
}

void ResetPlayerDataWithoutChangeAb() {
    if (auto* hub = Controllers::Find<ServicesController>()) hub->SaveData();
    // Naming what stays, rather than what goes, also catches the records of features that haven't loaded theirs.
    SecurityLocalPrefs::DeleteAllBut({ServicesController::SERVICE_DATA_KEY, ServicesController::SERVER_URL_KEY,
                                      AnalyticSaveData::ANALYTIC_DATA_KEY, ABTestControllerBase::FORCE_SET_KEY});
    SaveAndQuit();
}

}  // namespace Qelv
