#include "modes/balloon/levels/timer_config.h"

#include "services/sheets/google_sheet_utility.h"

namespace Qelv::MatchBalloon {

float TimerConfig::GetTimerByLevel(int level) const {
    if (level >= 1 && static_cast<int>(timerLevelConfigs.size()) >= level)
        return timerLevelConfigs[level - 1].timeLimit;
    // A level below 1 has no row of its own; its remainder is taken as a positive one.
    const int remainder = ((level % 3) + 3) % 3;
    return timerLevel100Div3Remainder.at(remainder).timeLimit;
}

void TimerConfig::SetDataFromGoogleDoc() const {
    GoogleSheetUtility::ImportAtEditTime(googleDocUrl, TimerSheet());
}

SheetTable TimerConfig::TimerSheet() {
    return SheetTable::Checked<TimerConfig, TimerLevelConfig>("TimerConfig", "config/balloon_timer.json",
                                                              "timerLevelConfigs");
}

}  // namespace Qelv::MatchBalloon
