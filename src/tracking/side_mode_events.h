/*
 * Declares the event structs for tile match and the balloon mode, each turned into an
 * AnalyticEvent by its Build. The button and reward events without members take everything from
 * their shared builder, and the rest carry what only the caller knows, such as stars or a helper's
 * number. Progress, time and gold aren't members, because Build reads them from the game itself.
 */
#pragma once

#include "tracking/event_begin.h"

/// Tile match and the balloon mode.
namespace Qelv::TrackingEvent {

// clang-format off
// Tile match
struct ClickBtnReplay { EVENT_FIELDS(Level, "click_btn_replay") };
struct ClickAddSlotBtn { EVENT_FIELDS(Level, "click_btn_add_slot") };
struct ClickBtnUndo { EVENT_FIELDS(ClickButton, "click_btn_undo") };
struct ClickBtnHint { EVENT_FIELDS(ClickButton, "click_btn_hint") };
struct ClickBtnShuffle { EVENT_FIELDS(ClickButton, "click_btn_shuffle") };
struct RewardAdsUndo { EVENT_FIELDS(ClickButton, "reward_ads_undo") };
struct RewardAdsHint { EVENT_FIELDS(ClickButton, "reward_ads_hint") };
struct RewardAdsShuffle { EVENT_FIELDS(ClickButton, "reward_ads_shuffle") };
struct ClickBtnReturnTiles { bool isRewardAds = false; bool isDailyChallanger = false; AnalyticEvent Build() const; };
// isContinue is sent only when isReturnTiles is true, so setting it alone changes nothing in the
// event.
struct RewardAdsContinue { bool isReturnTiles = false; bool isContinue = false; AnalyticEvent Build() const; };

// Balloons
struct BalloonModePlay { AnalyticEvent Build() const; };
struct BalloonModeLater { AnalyticEvent Build() const; };
// The caller must set result: it defaults to false and Build doesn't check it against the board.
struct BalloonModeGameOver { bool result = false; int star = 0; int totalStar = 0; AnalyticEvent Build() const; };
struct BalloonModeRewardAdsContinue {
    int type = 0; bool isContinue = false; int continueCount = 0;
    AnalyticEvent Build() const;
};
struct BalloonModeUseHelper { int helper = 0; int helperCount = 0; AnalyticEvent Build() const; };
struct BalloonModeRAHelper { int helper = 0; int helperCount = 0; AnalyticEvent Build() const; };
struct BalloonModeRAGetx2Gold { int star = 0; int totalStar = 0; AnalyticEvent Build() const; };
struct BalloonModeRARetry { EVENT_FIELDS(Balloon, "bm_reward_ads_retry") };

// Nothing sends this
struct GameOver { int star = 0; int total_star = 0; AnalyticEvent Build() const; };
// clang-format on

}  // namespace Qelv::TrackingEvent
