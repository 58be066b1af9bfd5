/*
 * Works out a mission's state from its configuration and today's progress, both looked up by key.
 * Access to progress goes through Progress, which first lets CheckNewDay wipe the missions of an
 * earlier day, so even a read can reset them and write to the store. SetConfig has to come first,
 * because an unknown key fails. Other changes to progress stay in memory until SaveData.
 */
#include "services/extras/daily_mission_module.h"

#include "core/engine.h"
#include "core/utils/math_helper.h"

namespace Qelv {

DailyMissionModule::DailyMissionModule(std::string saveKey, std::string lastDayKey, int hourChangeDay,
                                       IDataService& data)
    : m_SaveKey(std::move(saveKey)),
      m_LastDayKey(std::move(lastDayKey)),
      m_HourChangeDay(hourChangeDay),
      m_Data(data) {}

void DailyMissionModule::SetConfig(const std::vector<DailyMissionConfig>& configs) {
    // A later configuration with the same key replaces the earlier one, and keys from a former
    // call stay.
    for (const DailyMissionConfig& config : configs) m_Configs[config.KeyName] = config;
    // Progress that was not saved yet is replaced by what the store holds.
    m_MissionData = m_Data.GetObject(m_SaveKey, Missions());
    if (m_MissionData.empty()) SetEmptyMissionData();
}

void DailyMissionModule::AddValue(const std::string& keyName, int value) {
    int& progress = Progress(keyName).Value;
    // Stops at the limit of int, so a huge total can't wrap round to a negative one.
    progress = MathHelper::SaturatingAdd(progress, value);
}

void DailyMissionModule::SetValueIfHigher(const std::string& keyName, int value) {
    int& progress = Progress(keyName).Value;
    progress = std::max(progress, value);
}

int DailyMissionModule::GetConditionValue(const std::string& keyName) {
    CheckNewDay();
    return Config(keyName).ConditionValue;
}

bool DailyMissionModule::IsProgressDone(const std::string& keyName) {
    return GetValue(keyName) >= Config(keyName).ConditionValue;
}

bool DailyMissionModule::IsRewardUnClaim(const std::string& keyName) {
    return IsProgressDone(keyName) && !IsClaimedReward(keyName);
}

int DailyMissionModule::GetSecondsRemainTime() const {
    constexpr int kHour = 4;
    const DateTime now = Time::Now();
    // At 03:00 this is 04:00 today, 3600 seconds away. At 05:00 it is hour 28 of today, which is
    // 04:00 tomorrow, 82800 seconds away.
    const DateTime next = now.Date().AddHours(now.Hour() < kHour ? kHour : kHour + 24);
    return static_cast<int>((next - now).ticks / kTicksPerSecond);
}

void DailyMissionModule::SaveData() {
    m_Data.SetObject(m_SaveKey, m_MissionData);
    m_Data.Save();
}

const DailyMissionConfig& DailyMissionModule::Config(const std::string& keyName) const {
    const auto found = m_Configs.find(keyName);
    if (found == m_Configs.end()) Fail("There is no daily mission " + keyName);
    return found->second;
}

MissionData& DailyMissionModule::Progress(const std::string& keyName) {
    CheckNewDay();
    // A mission that was added since the progress was stored starts from nothing.
    return m_MissionData.try_emplace(keyName, MissionData{Config(keyName).KeyName}).first->second;
}

void DailyMissionModule::CheckNewDay() {
    const DateTime now = Time::Now();
    if (!m_LastDay) m_LastDay = m_Data.GetObject(m_LastDayKey, std::optional<DateTime>());
    // The first day has to be stored as well, or a player who never plays across midnight would never get a reset.
    if (!m_LastDay) SetLastDay(now);
    // With a change hour of 4 and day 100 stored, day 101 at 03:00 still keeps the old progress,
    // and the first call from 04:00 on clears it.
    if (m_LastDay->DayOfYear() == now.DayOfYear() || now.Hour() < m_HourChangeDay) return;
    SetEmptyMissionData();
    SetLastDay(now);
}

void DailyMissionModule::SetLastDay(DateTime day) {
    m_LastDay = day;
    m_Data.SetObject(m_LastDayKey, day);
}

void DailyMissionModule::SetEmptyMissionData() {
    m_MissionData.clear();
    for (const auto& [keyName, config] : m_Configs) m_MissionData[keyName] = {keyName};
    m_Data.SetObject(m_SaveKey, m_MissionData);
}

}  // namespace Qelv
