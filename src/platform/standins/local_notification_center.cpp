/*
 * Keeps reminders in memory until their fire time passes, mirrors the waiting ones to
 * reminders.json after a change, and hands a due one's intent data to the listener. Send silently
 * drops a reminder unless permission was requested and allowed and its channel was registered, so
 * those calls come first. Nothing here runs on a timer of its own: reminders go out only when
 * DeliverDue is called.
 */
#include "platform/standins/local_notification_center.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/records/record.h"
#include "engine/time/time.h"
#include "platform/device/data_folder.h"
#include "platform/device/files.h"
#include "platform/platform.h"
#include "platform/script_registry.h"

namespace platform {
namespace {

struct ListedReminder {
    std::string id;
    std::string fireTime;
    std::string title;
    std::string text;
    bool repeats = false;

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, id, fireTime, title, text, repeats); }
};

}  // namespace

LocalNotificationCenter::LocalNotificationCenter(Platform& platform) : m_Platform(platform) {
    platform.Scripts().AddChoice("reminders", m_IsAllowed, {{"allow", true}, {"deny", false}});
    // This only changes what LastIntent returns; the listener is not called.
    platform.Scripts().AddWithValue("reminders", "open", [this](const std::string& id) { m_LastIntent = id; });
}

void LocalNotificationCenter::Send(const Notification& notification, const std::string& channelId) {
    if (!HasPermission() || !m_Channels.contains(channelId)) return;
    m_Waiting.push_back(notification);
    WriteList();
}

void LocalNotificationCenter::CancelAll() {
    m_Waiting.clear();
    WriteList();
}

void LocalNotificationCenter::DeliverDue() {
    if (m_Waiting.empty()) return;
    const engine::DateTime now = engine::Time::Now();
    // At most one reminder goes out per call, the first due in the order of sending, not of fire
    // time.
    const auto due = std::ranges::find_if(m_Waiting, [&](const Notification& one) { return one.fireTime <= now; });
    if (due == m_Waiting.end()) return;

    // A copy, because the lines below change or erase the element that `due` points to.
    const Notification delivered = *due;
    if (due->repeatInterval) {
        // Counted from now, not from the missed time: an hourly reminder that is three hours late
        // fires once, then an hour from now.
        due->fireTime = now + *due->repeatInterval;
    } else {
        m_Waiting.erase(due);
    }
    WriteList();
    engine::Log::Warning("Reminder: " + delivered.title + ": " + delivered.text);
    // Called last, when no iterator is in use, so the listener may call Send or CancelAll.
    if (m_OnReceived) m_OnReceived(delivered.intentData);
}

void LocalNotificationCenter::WriteList() const {
    std::vector<ListedReminder> list;
    for (const Notification& one : m_Waiting) {
        list.push_back({one.intentData, one.fireTime.Format("yyyy-MM-ddTHH:mm:ss"), one.title, one.text,
                        one.repeatInterval.has_value()});
    }
    try {
        WriteFile(m_Platform.Folder().File("reminders.json"), engine::ToJson(list) + "\n");
    } catch (const std::exception& error) {
        // A failed write costs only the listing; the reminders in memory are still delivered.
        engine::Log::Warning(std::string("Could not list the reminders: ") + error.what());
    }
}

}  // namespace platform
