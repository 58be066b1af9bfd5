#pragma once

#include <string>

namespace Qelv {

class IDataService;
class ITimeServer;

/// Counts how often an event of each name has been pushed on this device.
class EventCountModule {
public:
    static constexpr const char* COUNT_PREFIX = "EventCount.";

    explicit EventCountModule(IDataService& dataService) : m_Data(dataService) {}

    static std::string GetSaveKey(const std::string& eventID) { return COUNT_PREFIX + eventID; }
    int GetCount(const std::string& eventID) const;
    /// Returns the new count.
    int IncreaseCount(const std::string& eventID);
    void ResetCount(const std::string& eventID);

private:
    IDataService& m_Data;
};

/// The two day counters that every event carries. Both read 1 until the first update of a run.
class RetentionModule {
public:
    RetentionModule(IDataService& dataService, const ITimeServer& timeServer)
        : m_Data(dataService), m_Time(timeServer) {}

    void UpdateTimeNow();
    /// The calendar days on which the game ran.
    int GetCountDate() const { return m_CountDate; }
    /// The whole days since the first run, plus one.
    int GetCountDay() const { return m_CountDay; }

private:
    IDataService& m_Data;
    const ITimeServer& m_Time;
    int m_CountDate = 1;
    int m_CountDay = 1;
};

}  // namespace Qelv
