#pragma once

#include "platform/device/notification_center.h"
#include "services/reminders/base_notification.h"

namespace Qelv {

/// Sends the reminders through the device's notification centre, on one quiet channel.
class AndroidNotification final : public BaseNotification {
public:
    void Init(Received OnNotificationReceived) override;
    void CancelAllNotification() override;
    void ScheduleNotification(const std::string& title, const std::string& message, engine::TimeSpan timeSpan,
                              const std::string& id, bool isRepeart) override;
    std::string GetLastNotificationIntent() const override;
    bool IsHavePermission() const override;

private:
    platform::NotificationChannel m_AndroidNotificationChannel;
};

}  // namespace Qelv
