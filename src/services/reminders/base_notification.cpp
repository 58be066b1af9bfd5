#include "services/reminders/base_notification.h"

#include "engine/base/log.h"
#include "platform/platform.h"

namespace Qelv {

using engine::Log;

std::string BaseNotification::GameName() {
    return platform::Platform::ProductName();
}

void BaseNotification::Init(Received) {
    Log::Warning("Notification: Init");
    // TODO(debug): AddCheatCodeButtonWithInput "Send Test Notification", with one input "Second" preset to 10, which
    // goes to SetCheatCodeShowNotificationTime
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
