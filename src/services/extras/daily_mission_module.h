/*
 * Describes daily missions in three layers: configuration, stored progress, and the service that
 * joins them by key. Game code sets the configurations, raises values, asks whether a reward is
 * open and marks it claimed, then calls SaveData to keep the change. Calls that touch progress are
 * not const, because they may first start a new day; the const ones read only the configuration or
 * the clock.
 */
#pragma once

#include "services/interfaces/data_service.h"

namespace Qelv {

// One mission's progress as it is stored; a new one starts at zero and unclaimed.
struct MissionData {
    std::string KeyName;
    int Value = 0;
    bool IsClaimed = false;
    bool IsDone = false;

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, KeyName, Value, IsClaimed, IsDone); }
};

struct DailyMissionConfig {
    std::string KeyName;
    /// The progress that completes the mission.
    int ConditionValue = 0;
    bool IsCanSkip = false;
    int RewardEarn = 0;
    int SkipCost = 0;

    void Fields(engine::FieldTable& table) {
        RECORD_FIELDS(table, KeyName, ConditionValue, IsCanSkip, RewardEarn, SkipCost);
        // Above zero, since a target of 0 would make a mission done with no progress at all. A
        // skip, though, may be free.
        table.Limit(ConditionValue, engine::Above(0)).Limit(RewardEarn, engine::Above(0));
        table.Limit(SkipCost, engine::AtLeast(0));
    }
};

/// Missions whose progress lasts for one day. A key that no configuration names is an error.
class IDailyMissionService {
public:
    virtual ~IDailyMissionService() = default;

    virtual void SetConfig(const std::vector<DailyMissionConfig>& configs) = 0;
    virtual void AddValue(const std::string& keyName, int value) = 0;
    virtual void SetValue(const std::string& keyName, int value) = 0;
    virtual void SetValueIfHigher(const std::string& keyName, int value) = 0;
    virtual int GetValue(const std::string& keyName) = 0;
    virtual int GetConditionValue(const std::string& keyName) = 0;
    virtual bool IsProgressDone(const std::string& keyName) = 0;
    virtual bool IsClaimedReward(const std::string& keyName) = 0;
    // True when the mission is done and its reward has not been claimed.
    virtual bool IsRewardUnClaim(const std::string& keyName) = 0;
    virtual void ClaimReward(const std::string& keyName) = 0;
    virtual int GetReward(const std::string& keyName) const = 0;
    virtual int GetSkipCost(const std::string& keyName) const = 0;
    virtual bool IsCanSkip(const std::string& keyName) const = 0;
    /// Until the next 04:00.
    virtual int GetSecondsRemainTime() const = 0;
    virtual void SaveData() = 0;
};

/// Keeps the missions' progress in a store and clears it on each new day, from a set hour on. Progress is written only
/// by SaveData and by that reset.
class DailyMissionModule final : public IDailyMissionService {
public:
    // The module keeps a reference to the store, which therefore has to outlive it.
    DailyMissionModule(std::string saveKey, std::string lastDayKey, int hourChangeDay, IDataService& data);

    void SetConfig(const std::vector<DailyMissionConfig>& configs) override;
    void AddValue(const std::string& keyName, int value) override;
    // Overwrites, so unlike SetValueIfHigher it can also lower the progress.
    void SetValue(const std::string& keyName, int value) override { Progress(keyName).Value = value; }
    void SetValueIfHigher(const std::string& keyName, int value) override;
    int GetValue(const std::string& keyName) override { return Progress(keyName).Value; }
    int GetConditionValue(const std::string& keyName) override;
    bool IsProgressDone(const std::string& keyName) override;
    bool IsClaimedReward(const std::string& keyName) override { return Progress(keyName).IsClaimed; }
    bool IsRewardUnClaim(const std::string& keyName) override;
    // Only sets the mark in memory. It neither checks that the mission is done nor hands out the
    // reward, so ask IsRewardUnClaim first.
    void ClaimReward(const std::string& keyName) override { Progress(keyName).IsClaimed = true; }
    int GetReward(const std::string& keyName) const override { return Config(keyName).RewardEarn; }
    int GetSkipCost(const std::string& keyName) const override { return Config(keyName).SkipCost; }
    bool IsCanSkip(const std::string& keyName) const override { return Config(keyName).IsCanSkip; }
    int GetSecondsRemainTime() const override;
    void SaveData() override;

private:
    using Missions = std::map<std::string, MissionData>;

    // Fails for an unknown key instead of returning a default.
    const DailyMissionConfig& Config(const std::string& keyName) const;
    /// Today's, after the check for a new day.
    MissionData& Progress(const std::string& keyName);
    void CheckNewDay();
    void SetLastDay(engine::DateTime day);
    void SetEmptyMissionData();

    std::string m_SaveKey;
    std::string m_LastDayKey;
    int m_HourChangeDay;
    IDataService& m_Data;
    // Empty until the first check for a new day reads it from the store or sets it to the current
    // time.
    std::optional<engine::DateTime> m_LastDay;
    std::map<std::string, DailyMissionConfig> m_Configs;
    Missions m_MissionData;
};

}  // namespace Qelv
