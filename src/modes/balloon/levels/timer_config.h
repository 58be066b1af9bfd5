#pragma once

#include <string>
#include <vector>

#include "core/config/base_config.h"

namespace Qelv {
struct SheetTable;
}

namespace Qelv::MatchBalloon {

struct TimerLevelConfig {
    int level = 0;
    /// Seconds.
    float timeLimit = 0;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, level, timeLimit);
        table.Limit(timeLimit, AtLeast(0));
    }
};

/// The designers' table of time limits per balloon level, kept in step with a shared sheet. The clock of a balloon
/// level takes its limit from the special-level schedule; this table is where the designers work the limits out.
class TimerConfig : public BaseConfig {
public:
    /// The sheet the rows are imported from.
    std::string googleDocUrl;
    std::vector<TimerLevelConfig> timerLevelConfigs;
    /// For the levels past the table, by level mod 3.
    std::vector<TimerLevelConfig> timerLevel100Div3Remainder = std::vector<TimerLevelConfig>(3);
    /// Seconds that a continue adds.
    float continueTimer = 60;

    /// Row `level` - 1 while the table reaches it, else the row for the level mod 3.
    float GetTimerByLevel(int level) const;
    /// Edit time only: imports the sheet at googleDocUrl into timerLevelConfigs of the file. In the game it only logs.
    void SetDataFromGoogleDoc() const;
    static SheetTable TimerSheet();

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, googleDocUrl, timerLevelConfigs, timerLevel100Div3Remainder, continueTimer);
        table.Limit(continueTimer, AtLeast(0));
    }
    void Validate() const {
        Require(timerLevel100Div3Remainder.size() == 3, "timerLevel100Div3Remainder",
                "needs one row for each remainder of the level by 3");
    }
};

}  // namespace Qelv::MatchBalloon
