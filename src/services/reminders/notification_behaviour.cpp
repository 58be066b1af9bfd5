/*
 * Plans the reminders for an absent player and reports to tracking when one arrives or opens the
 * game. Init connects the callback and checks how the game was opened; until it has run,
 * registering does nothing. Each registration cancels all that is pending and schedules the set
 * again from the present moment, so a player who keeps coming back keeps pushing the reminders
 * ahead. Texts and ids come from the notification table.
 */
#include "services/reminders/notification_behaviour.h"

#include "core/state/game.h"
#include "core/utils/parse_number.h"
#include "services/hub/services_controller.h"
#include "tracking/home_events.h"

namespace Qelv {

namespace {

constexpr int kShortTimeDays[] = {1, 2, 3, 4, 5, 6, 7};
constexpr int kLongTimeDays[] = {8, 14, 21, 30};
constexpr const char* kMessageV2 =
    "You haven’t logged in to the game for {0} days. Come back and join the challenging puzzles!";

std::string WithDays(std::string message, int days) {
    constexpr std::string_view kPlace = "{0}";
    // The search resumes at the inserted number, which holds no "{0}" itself, so the loop ends.
    // With 14 days, "{0} days" becomes "14 days".
    for (size_t at = message.find(kPlace); at != std::string::npos; at = message.find(kPlace, at)) {
        message.replace(at, kPlace.size(), std::to_string(days));
    }
    return message;
}

}  // namespace

std::optional<NotificationData>& NotificationBehaviour::Data() {
    return SingleCreateIfNotExist<std::optional<NotificationData>>(NotificationData::Load, "Data");
}

void NotificationBehaviour::Init() {
    // The lambda keeps a bare pointer to this object, hence the WhileAlive wrapper around it.
    Notification().Init(WhileAlive(*this, [this](const std::string& id) { OnNotificationReceived(id); }));
    m_IsInit = true;
    const std::string lastIntent = Notification().GetLastNotificationIntent();
    // The test notification's "-1" is a whole number too; the table lookup keeps it out of
    // tracking as long as no row has that id.
    if (ParseWholeText<int>(lastIntent) && IsReminderId(lastIntent)) {
        Shared::Services().PushEvent(TrackingEvent::NotifOpen{lastIntent});
    }
}

void NotificationBehaviour::OnNotificationReceived(const std::string& id) {
    if (IsReminderId(id)) Shared::Services().PushEvent(TrackingEvent::NotifSent{id});
}

bool NotificationBehaviour::IsReminderId(const std::string& id) {
    return Data() && Data()->HasRow(id);
}

void NotificationBehaviour::RegisterNotification() {
    // Returning before the cancel leaves pending notifications as they are when there is nothing
    // to replace them with.
    if (!m_IsInit || !Data()) return;
    Log::Error("Cancel All Notification");
    Notification().CancelAllNotification();
    // The delay is not reset here, so a test notification is scheduled with each registration
    // until the delay is set back to 0.
    if (const int seconds = Notification().CheatCodeShowNotificationTime(); seconds != 0) {
        Notification().ScheduleNotification(BaseNotification::GameName(), Data()->RandomMessage(),
                                            TimeSpan::FromSeconds(seconds), "-1", false);
    }
    Log::Error("RegisterNotification " + Time::Now().Format("yyyy-MM-dd HH:mm:ss"));
    for (const int days : kShortTimeDays) ScheduleReminder(NotificationType::OfflineShortTime, days);
    for (const int days : kLongTimeDays) ScheduleReminder(NotificationType::OfflineLongTime, days);
}

void NotificationBehaviour::ScheduleReminder(NotificationType type, int days) {
    // A row is drawn afresh for each day, so the same text can come up on several days.
    const auto row = Data()->GetOneMessage(type);
    if (!row) return;
    const bool isV2 = Game().isNotiV2;
    const DateTime now = Time::Now();
    // The usual reminder counts from the start of today, the V2 one from this moment. At 18:00
    // with days = 1, the first fires at midnight, 6 hours away, and the second at 18:00 tomorrow.
    const DateTime fireTime = (isV2 ? now : now.Date()).AddDays(days);
    // V2 replaces only the message; the title and id still come from the row, so tracking
    // recognises the reminder.
    Notification().ScheduleNotification(row->title, WithDays(isV2 ? kMessageV2 : row->message, days), fireTime - now,
                                        row->id, false);
}

}  // namespace Qelv
