/*
 * Loads the table of reminder texts and picks from it, by type at random or by row index. Picking
 * by type copes with a type that has no rows, while the index lookups throw for an index outside
 * the table. Validate states what the random picks rely on: at least one generic message, and rows
 * for both offline types.
 */
#include "services/reminders/notification_data.h"

#include "core/random/random_utils.h"
#include "engine/base/assets.h"
#include "services/sheets/google_sheet_utility.h"

namespace Qelv {
namespace {

constexpr std::string_view kPath = "config/NotificationData.json";

}  // namespace

std::optional<NotificationData> NotificationData::Load() {
    // A missing file is a normal case and gives an empty result; only a file that exists goes
    // through the config loader.
    if (!Assets::Exists(kPath)) return std::nullopt;
    return LoadConfig<NotificationData>(kPath);
}

std::string NotificationData::RandomMessage() const {
    // Needs a list that is not empty, which Validate requires.
    return RandomUtils::Sample(listMgs);
}

std::optional<NotificationInfo> NotificationData::GetOneMessage(NotificationType type) const {
    const auto rows = GetMessage(type);
    if (rows.empty()) return std::nullopt;
    return RandomUtils::Sample(rows);
}

// Filters a copy, so the table keeps its rows and their order; a type without rows gives an empty
// list.
std::vector<NotificationInfo> NotificationData::GetMessage(NotificationType type) const {
    std::vector<NotificationInfo> rows = listInfo;
    std::erase_if(rows, [type](const NotificationInfo& row) { return row.type != type; });
    return rows;
}

NotificationInfo NotificationData::GetMessage(int id) const {
    // at() throws std::out_of_range for a bad index. A negative one fails too, since it turns into
    // a huge unsigned number.
    const NotificationInfo& row = listInfo.at(id);
    // The replacement row has an empty title and default values for its other fields.
    return row.message.empty() ? NotificationInfo{.id = "-1", .message = RandomMessage()} : row;
}

TimeSpan NotificationData::GetTimeSpan(int id) const {
    const NotificationInfo& row = listInfo.at(id);
    if (row.timeType == NotificationTimeType::Second) return TimeSpan::FromSeconds(row.time);
    // Days are what remains after seconds and hours, so a new time type would count as days until
    // it gets a case here.
    return row.timeType == NotificationTimeType::Hour ? TimeSpan::FromHours(row.time) : TimeSpan::FromDays(row.time);
}

void NotificationData::Validate() const {
    Require(!listMgs.empty(), "listMgs", "needs at least one message");
    // DailyReward is not required, as the scheduler asks only for these two types.
    for (const NotificationType type : {NotificationType::OfflineShortTime, NotificationType::OfflineLongTime}) {
        Require(std::ranges::count(listInfo, type, &NotificationInfo::type) > 0, "listInfo",
                "lacks a row for " + EnumName(type));
    }
    for (const NotificationInfo& row : listInfo) {
        const std::string_view message = row.message;
        // Checks each opening brace with the two characters after it. "{0} days" passes, while
        // "{1}", "{10}" and a lone "{" at the end are refused. A closing brace on its own is not
        // looked at.
        for (std::size_t at = message.find('{'); at != message.npos; at = message.find('{', at + 1)) {
            Require(message.substr(at, 3) == "{0}", "listInfo", "row " + row.id + " has a place other than {0}");
        }
    }
}

bool NotificationData::HasRow(const std::string& id) const {
    // Ids are compared as text, so "07" does not find a row with the id "7".
    return std::ranges::find(listInfo, id, &NotificationInfo::id) != listInfo.end();
}

void NotificationData::SetDataFromGoogleDoc() const {
    GoogleSheetUtility::ImportAtEditTime(googleDocUrl, ListInfoSheet());
}

SheetTable NotificationData::ListInfoSheet() {
    return SheetTable::Checked<NotificationData, NotificationInfo>("NotificationData", std::string(kPath), "listInfo");
}

}  // namespace Qelv
