#pragma once

#include "tracking/analytic_event.h"

/// Level starts, tutorials, the settings and end screens, the saga map and the mid-game popup.
namespace Qelv::TrackingEvent {

// clang-format off
// Level starts and tutorials
struct PlayLevelFirstTime { AnalyticEvent Build() const; };
struct PlayLevel { AnalyticEvent Build() const; };
struct sagamap_replay { AnalyticEvent Build() const; };
struct CompleteStepTutorial { AnalyticEvent Build() const; };

// Settings and end screens
struct ClickBtnSettings { AnalyticEvent Build() const; };
struct ClickBtnSetting { std::string button_pressed; bool is_cancel = false; AnalyticEvent Build() const; };
struct ClickBtnReplaySettings { AnalyticEvent Build() const; };
struct ClickBtnReplayLose { AnalyticEvent Build() const; };
struct ClickBtnNext { AnalyticEvent Build() const; };
struct ClickBtnMap { std::string pos; AnalyticEvent Build() const; };
struct ClickBtnMapWin { AnalyticEvent Build() const; };
struct GetX2GoldReward { int star = 0; int totalStar = 0; AnalyticEvent Build() const; };
struct Game_over_interaction { bool result = false; std::string button_pressed; AnalyticEvent Build() const; };

// The saga map and its milestone chests
struct ClickBtnLevelMap { int chooseLevel = 0; AnalyticEvent Build() const; };
struct ClickBtnPlayMap { AnalyticEvent Build() const; };
struct ClickBtnCollectMilestone { AnalyticEvent Build() const; };
struct ClickBtnSkipMilestone { AnalyticEvent Build() const; };
struct sagamap_reward { bool is_ra = false; AnalyticEvent Build() const; };

// The mid-game popup
struct ShowMidgame { AnalyticEvent Build() const; };
struct ClickBtnClaimMidGame { AnalyticEvent Build() const; };
struct ClickBtnLetPlay { AnalyticEvent Build() const; };
struct ShowRewardAdsBlindModeReveal { AnalyticEvent Build() const; };

// Nothing sends these
struct ClickBtnRetry { AnalyticEvent Build() const; };
struct ClickBtnMapSettings { AnalyticEvent Build() const; };
struct ClickBtnMapLose { bool isInDailyMode = false; AnalyticEvent Build() const; };
// clang-format on

}  // namespace Qelv::TrackingEvent
