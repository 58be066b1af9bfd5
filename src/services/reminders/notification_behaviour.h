#pragma once

#include "core/base_behaviour.h"
#include "services/reminders/android_notification.h"
#include "services/reminders/notification_data.h"

namespace Qelv {

/// Reminds an absent player to come back: on each of the next seven days, and then after 8, 14, 21 and 30. Once
/// initialised, it replaces the whole set whenever the game is paused, resumed or quit.
class NotificationBehaviour : public _BaseBehaviour {
public:
    void Init();
    void RegisterNotification();

    /// Loaded when the game starts, so that a broken table is refused then; empty when the game ships none.
    std::optional<NotificationData>& Data();
    BaseNotification& Notification() { return m_Notification; }

private:
    void Awake() override { Data(); }
    void OnApplicationPause(bool) override { RegisterNotification(); }
    void OnApplicationQuit() override { RegisterNotification(); }

    void OnNotificationReceived(const std::string& id);
    bool IsReminderId(const std::string& id);
    void ScheduleReminder(NotificationType type, int days);

    AndroidNotification m_Notification;
    bool m_IsInit = false;
};

}  // namespace Qelv
