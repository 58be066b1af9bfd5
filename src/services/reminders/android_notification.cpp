/*
 * Passes the reminder calls on to the platform's notification centre, after the base class has
 * logged them. Init has to come before the first scheduling, because it registers the channel that
 * each notification is sent on. The reminder's id travels with the notification as intent data,
 * which is how the game can later tell which one opened it.
 */
#include "services/reminders/android_notification.h"

#include "engine/time/time.h"
#include "platform/platform.h"

namespace Qelv {

namespace {

platform::INotificationCenter& Center() {
    return platform::Platform::Current().Notifications();
}

}  // namespace

void AndroidNotification::Init(Received OnNotificationReceived) {
    // The base class also adds the test button to the debug panel. It gets a copy of the callback,
    // which is still needed whole further down.
    BaseNotification::Init(OnNotificationReceived);
    Center().RequestPermission();
    // Clears what an earlier run left pending, so old reminders do not mix with the new set.
    Center().CancelAll();
    m_AndroidNotificationChannel = {.id = NOTIFICATION_CHANNEL_ID,
                                    .name = GameName() + " Notification Channel",
                                    .description = "Generic Notification Channel",
                                    .importance = platform::NotificationChannel::Importance::High};
    Center().RegisterChannel(m_AndroidNotificationChannel);
    Center().SetOnReceived(std::move(OnNotificationReceived));
}

void AndroidNotification::CancelAllNotification() {
    BaseNotification::CancelAllNotification();
    Center().CancelAll();
}

// The time span counts from this call: 10 seconds at 12:00:00 fires at 12:00:10. A repeating
// notification comes again every 24 hours, whatever the first delay was.
void AndroidNotification::ScheduleNotification(const std::string& title, const std::string& message,
                                               engine::TimeSpan timeSpan, const std::string& id, bool isRepeart) {
    BaseNotification::ScheduleNotification(title, message, timeSpan, id, isRepeart);
    Center().Send({.title = title,
                   .text = message,
                   .smallIcon = "small_icon",
                   .largeIcon = "large_icon",
                   .fireTime = engine::Time::Now() + timeSpan,
                   .repeatInterval = isRepeart ? std::optional(engine::TimeSpan::FromHours(24)) : std::nullopt,
                   .intentData = id},
                  NOTIFICATION_CHANNEL_ID);
}

std::string AndroidNotification::GetLastNotificationIntent() const {
    return Center().LastIntent();
}

bool AndroidNotification::IsHavePermission() const {
    return Center().HasPermission();
}

}  // namespace Qelv
