#pragma once

#include "engine/records/record.h"

namespace Qelv {

enum class NotificationType { DailyReward, OfflineShortTime, OfflineLongTime };
ENUM_NAMES(NotificationType, DailyReward, OfflineShortTime, OfflineLongTime)

enum class NotificationTimeType { Second, Hour, Day };
ENUM_NAMES(NotificationTimeType, Second, Hour, Day)

/// One reminder text.
struct NotificationInfo {
    NotificationType type = NotificationType::DailyReward;
    /// Reported when the reminder is received or opened; only a whole number counts as opened.
    std::string id;
    std::string title;
    /// "{0}" stands for the number of days.
    std::string message;
    float time = 0;
    NotificationTimeType timeType = NotificationTimeType::Second;

    void Fields(engine::FieldTable& table) {
        RECORD_FIELDS(table, type, id, title, message, time, timeType);
        table.Limit(time, engine::AtLeast(0));
    }
};

/// The table of reminder texts.
struct NotificationData {
    /// Nothing when the game ships none.
    static std::optional<NotificationData> Load();

    std::string RandomMessage() const;
    /// A row of that type at random; nothing when there is none.
    std::optional<NotificationInfo> GetOneMessage(NotificationType type) const;
    std::vector<NotificationInfo> GetMessage(NotificationType type) const;
    /// These two take the row's index. A row without a message gives a generic one, with the id "-1".
    NotificationInfo GetMessage(int id) const;
    engine::TimeSpan GetTimeSpan(int id) const;
    bool HasRow(const std::string& id) const;
    // TODO(spreadsheet): SetDataFromGoogleDoc, which imports the sheet at googleDocUrl into listInfo

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, listMgs, listInfo, googleDocUrl); }
    /// Every reminder the scheduler sends needs a row of its kind, and a text can only be given its number of days.
    void Validate() const;

    /// Generic messages.
    std::vector<std::string> listMgs;
    std::vector<NotificationInfo> listInfo;
    std::string googleDocUrl;
};

}  // namespace Qelv
