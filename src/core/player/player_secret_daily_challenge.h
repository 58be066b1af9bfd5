#pragma once

#include <map>

#include "core/engine.h"

namespace Qelv {

/// One month of the calendar: each day's state, 0 open and 2 completed.
struct MonthChallenge {
    std::map<int, int> days;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, days); }
};

/// The days of this year's calendar that were completed. A new year starts it afresh.
class PlayerSecretDailyChallenge {
public:
    static constexpr int kCompleted = 2;

    /// The year that `months` was built for; -1 in a new record.
    int currentYear = -1;
    std::map<int, MonthChallenge> months;

    int GetCountCompletedOfMonth(int month) const;
    bool IsCompletedDay(int month, int day) const;
    /// Rebuilds every month, all open, when the record is of another year than today's.
    bool SetupNewMonthChallenge();

    void Fields(FieldTable& table) { RECORD_FIELDS(table, currentYear, months); }
};

}  // namespace Qelv
