/*
 * Gives the notification calls a default behaviour that writes a warning to the log, and adds a
 * debug button for trying a notification out. The adapter for a platform calls these versions
 * first and then does the real work.
 */
#include "services/reminders/base_notification.h"

#include "core/cheats/cheat_code.h"
#include "platform/platform.h"
#include "services/reminders/module_controller.h"

namespace Qelv {

std::string BaseNotification::GameName() {
    return platform::Platform::ProductName();
}

void BaseNotification::Init(Received) {
    Log::Warning("Notification: Init");
    CheatCode* panel = ModuleController::FindCheatCode();
    // Without a host there is no panel; the notifications still work, only without the test
    // button.
    if (!panel) return;
    // The adapter and the panel belong to the same host, and end together.
    const auto setDelay = [this](CheatCodeParam& item) { SetCheatCodeShowNotificationTime(item.Input().Int()); };
    // Pressing the button sends nothing yet. It stores the seconds, 10 unless the tester changes
    // them, and the notification goes out with the next registration of the reminders.
    panel->AddCheatCodeButtonWithInput("Send Test Notification", setDelay, {{"Second", "10"}});
}

void BaseNotification::CancelAllNotification() {
    Log::Warning("Notification: CancelAllNotification");
}

void BaseNotification::ScheduleNotification(const std::string&, const std::string&, engine::TimeSpan,
                                            const std::string&, bool) {
    Log::Warning("Notification: ScheduleNotification");
}

void BaseNotification::RequestAuthorization() {
    Log::Warning("Notification: RequestAuthorization");
}

}  // namespace Qelv
