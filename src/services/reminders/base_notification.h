#pragma once

#include <functional>
#include <string>

#include "engine/time/date_time.h"

namespace Qelv {

/// How the reminders reach a platform's notifications. By itself it only logs.
class BaseNotification {
public:
    using Received = std::function<void(const std::string& id)>;

    static constexpr const char* NOTIFICATION_CHANNEL_ID = "notification_channel";

    virtual ~BaseNotification() = default;

    static std::string GameName();
    /// Seconds until a tester's trial notification; 0 for none.
    int CheatCodeShowNotificationTime() const { return m_CheatCodeShowNotificationTime; }
    void SetCheatCodeShowNotificationTime(int seconds) { m_CheatCodeShowNotificationTime = seconds; }

    /// The callback hears of notifications that are delivered while the game runs.
    virtual void Init(Received OnNotificationReceived);
    virtual void CancelAllNotification();
    /// One that repeats does so every day.
    virtual void ScheduleNotification(const std::string& title, const std::string& message, engine::TimeSpan timeSpan,
                                      const std::string& id, bool isRepeart);
    virtual void RequestAuthorization();
    /// The id of the notification through which the game was opened, or the empty text.
    virtual std::string GetLastNotificationIntent() const { return {}; }
    virtual bool IsHavePermission() const { return true; }

private:
    int m_CheatCodeShowNotificationTime = 0;
};

}  // namespace Qelv
