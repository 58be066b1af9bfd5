#pragma once

#include "tracking/event_begin.h"

/// Level starts, tutorials, the settings and end screens, the saga map and the mid-game popup.
namespace Qelv::TrackingEvent {

// clang-format off
// Level starts and tutorials
struct PlayLevelFirstTime { EVENT_FIELDS(Level, "play_level_first_time") };
struct PlayLevel { EVENT_FIELDS(Level, "play_level") };
struct sagamap_replay { AnalyticEvent Build() const; };
struct CompleteStepTutorial { AnalyticEvent Build() const; };

// Settings and end screens
struct ClickBtnSettings { EVENT_FIELDS(Level, "click_btn_settings") };
struct ClickBtnSetting { std::string button_pressed; bool is_cancel = false; AnalyticEvent Build() const; };
struct ClickBtnReplaySettings { EVENT_FIELDS(ClickButton, "click_btn_replay_settings") };
struct ClickBtnReplayLose { EVENT_FIELDS(ClickButton, "click_btn_replay_lose") };
struct ClickBtnNext { AnalyticEvent Build() const; };
struct ClickBtnMap { std::string pos; AnalyticEvent Build() const; };
struct ClickBtnMapWin { AnalyticEvent Build() const; };
struct GetX2GoldReward { int star = 0; int totalStar = 0; AnalyticEvent Build() const; };
struct Game_over_interaction { bool result = false; std::string button_pressed; EVENT_FIELDS(LevelAndGold, "game_over_interaction", result, button_pressed) };

// The saga map and its milestone chests
struct ClickBtnLevelMap { int chooseLevel = 0; AnalyticEvent Build() const; };
struct ClickBtnPlayMap { EVENT_FIELDS(Level, "click_btn_play_map") };
struct ClickBtnCollectMilestone { EVENT_FIELDS(Level, "click_btn_collect_milestone") };
struct ClickBtnSkipMilestone { EVENT_FIELDS(Level, "click_btn_skip_milestone") };
struct sagamap_reward { bool is_ra = false; AnalyticEvent Build() const; };

// The mid-game popup
struct ShowMidgame { AnalyticEvent Build() const; };
struct ClickBtnClaimMidGame { AnalyticEvent Build() const; };
struct ClickBtnLetPlay { AnalyticEvent Build() const; };
struct ShowRewardAdsBlindModeReveal { EVENT_FIELDS(Level, "reward_ads_reveal") };

// Nothing sends these
struct ClickBtnRetry { EVENT_FIELDS(Level, "click_btn_retry") };
struct ClickBtnMapSettings { EVENT_FIELDS(Level, "click_btn_map_settings") };
struct ClickBtnMapLose { bool isInDailyMode = false; AnalyticEvent Build() const; };
// clang-format on

}  // namespace Qelv::TrackingEvent
