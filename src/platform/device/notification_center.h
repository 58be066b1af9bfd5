#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/time/date_time.h"

namespace platform {

struct NotificationChannel {
    enum class Importance { None, Low, Default, High };
    enum class LockScreenVisibility { Secret, Private, Public };

    std::string id;
    std::string name;
    std::string description;
    std::string group;
    Importance importance = Importance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Local time.
    engine::DateTime fireTime;
    std::optional<engine::TimeSpan> repeatInterval;
    /// Comes back to the game when the notification is received or opened.
    std::string intentData;
};

/// The device's local notifications.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void RequestPermission() = 0;
    virtual bool HasPermission() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    /// Both those that wait and those on display.
    virtual void CancelAll() = 0;
    /// Hears of notifications delivered while the game runs. Replaces the earlier listener.
    virtual void SetOnReceived(std::function<void(const std::string& intentData)> listener) = 0;
    /// Of the notification through which the game was opened; empty when it was not.
    virtual std::string LastIntent() const = 0;
};

}  // namespace platform
