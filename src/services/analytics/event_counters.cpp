/*
 * Keeps push counts and day counters in the data service, so that they outlast a run.
 * UpdateTimeNow compares the clock with the stored first and last times, then stores the results
 * for the next run.
 */
#include "services/analytics/event_counters.h"

#include "core/utils/math_helper.h"
#include "core/utils/parse_number.h"
#include "services/interfaces/data_service.h"
#include "services/interfaces/time_server.h"

namespace Qelv {
namespace {

using engine::DateTime;

constexpr const char* kFirstTime = "Retention.FirstTime";
constexpr const char* kLastTime = "Retention.LastTime";
constexpr const char* kCountDate = "Retention.CountDate";
constexpr const char* kCountDay = "Retention.CountDay";

// Missing or unreadable text gives the fallback. The callers pass the current time, so a damaged
// entry counts as no time passed.
DateTime ReadTime(const IDataService& data, const char* key, DateTime fallback) {
    const auto ticks = ParseWholeText<std::int64_t>(data.GetString(key, ""));
    return ticks ? DateTime::Clamped(*ticks) : fallback;
}

}  // namespace

int EventCountModule::GetCount(const std::string& eventID) const {
    return m_Data.GetInt(GetSaveKey(eventID), 0);
}

int EventCountModule::IncreaseCount(const std::string& eventID) {
    const int count = MathHelper::SaturatingAdd(GetCount(eventID), 1);
    m_Data.SetInt(GetSaveKey(eventID), count);
    return count;
}

void EventCountModule::ResetCount(const std::string& eventID) {
    m_Data.SetInt(GetSaveKey(eventID), 0);
}

void RetentionModule::UpdateTimeNow() {
    const DateTime now = m_Time.GetTimeNowToLocal();
    const std::string nowText = std::to_string(now.Ticks());
    if (!m_Data.HasKey(kFirstTime)) {
        m_Data.SetString(kFirstTime, nowText);
        m_Data.SetString(kLastTime, nowText);
    }

    m_CountDate = m_Data.GetInt(kCountDate, 1);
    // Has to run before the last time is overwritten below. Several updates on one date add
    // nothing.
    if (ReadTime(m_Data, kLastTime, now).Date() != now.Date()) m_CountDate = MathHelper::SaturatingAdd(m_CountDate, 1);
    const int wholeDays = (now - ReadTime(m_Data, kFirstTime, now)).Days();
    // A first run 50 hours ago gives 2 whole days and so day 3. If the clock now stands a day or
    // more before the first run, the stored count is kept.
    m_CountDay = wholeDays >= 0 ? wholeDays + 1 : m_Data.GetInt(kCountDay, 1);

    m_Data.SetString(kLastTime, nowText);
    m_Data.SetInt(kCountDate, m_CountDate);
    m_Data.SetInt(kCountDay, m_CountDay);
}

}  // namespace Qelv
