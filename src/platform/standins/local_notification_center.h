#pragma once

#include <set>
#include <vector>

#include "platform/device/notification_center.h"

namespace platform {

class Platform;

/// Lists the waiting notifications in reminders.json and delivers those that fall due while the game runs. Scripted as
/// "reminders": allow, deny (the answer to the permission request), and "open ID" (the game was opened through one).
class LocalNotificationCenter final : public INotificationCenter {
public:
    explicit LocalNotificationCenter(Platform& platform);

    void RequestPermission() override { m_WasAsked = true; }
    bool HasPermission() const override { return m_WasAsked && m_IsAllowed; }
    void RegisterChannel(const NotificationChannel& channel) override { m_Channels.insert(channel.id); }
    void Send(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;
    void SetOnReceived(std::function<void(const std::string&)> listener) override { m_OnReceived = listener; }
    std::string LastIntent() const override { return m_LastIntent; }

    void DeliverDue();

private:
    void WriteList() const;

    Platform& m_Platform;
    std::set<std::string> m_Channels;
    std::vector<Notification> m_Waiting;
    std::function<void(const std::string&)> m_OnReceived;
    std::string m_LastIntent;
    bool m_WasAsked = false;
    bool m_IsAllowed = true;
};

}  // namespace platform
