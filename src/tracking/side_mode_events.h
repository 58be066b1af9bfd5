#pragma once

#include "tracking/analytic_event.h"

/// Tile match and the balloon mode.
namespace Qelv::TrackingEvent {

// clang-format off
// Tile match
struct ClickBtnReplay { AnalyticEvent Build() const; };
struct ClickAddSlotBtn { AnalyticEvent Build() const; };
struct ClickBtnUndo { AnalyticEvent Build() const; };
struct ClickBtnHint { AnalyticEvent Build() const; };
struct ClickBtnShuffle { AnalyticEvent Build() const; };
struct RewardAdsUndo { AnalyticEvent Build() const; };
struct RewardAdsHint { AnalyticEvent Build() const; };
struct RewardAdsShuffle { AnalyticEvent Build() const; };
struct ClickBtnReturnTiles { bool isRewardAds = false; bool isDailyChallanger = false; AnalyticEvent Build() const; };
struct RewardAdsContinue { bool isReturnTiles = false; bool isContinue = false; AnalyticEvent Build() const; };

// Balloons
struct BalloonModePlay { AnalyticEvent Build() const; };
struct BalloonModeLater { AnalyticEvent Build() const; };
struct BalloonModeGameOver { bool result = false; int star = 0; int totalStar = 0; AnalyticEvent Build() const; };
struct BalloonModeRewardAdsContinue {
    int type = 0; bool isContinue = false; int continueCount = 0;
    AnalyticEvent Build() const;
};
struct BalloonModeUseHelper { int helper = 0; int helperCount = 0; AnalyticEvent Build() const; };
struct BalloonModeRAHelper { int helper = 0; int helperCount = 0; AnalyticEvent Build() const; };
struct BalloonModeRAGetx2Gold { int star = 0; int totalStar = 0; AnalyticEvent Build() const; };
struct BalloonModeRARetry { AnalyticEvent Build() const; };

// Nothing sends this
struct GameOver { int star = 0; int total_star = 0; AnalyticEvent Build() const; };
// clang-format on

}  // namespace Qelv::TrackingEvent
