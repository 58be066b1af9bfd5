/*
 * Builds the tile-match and balloon events that mix the caller's values with live game state.
 * State(), Board() and Player() are read while Build runs, so an event has to be built while they
 * still describe the level it reports. Shared parts such as Stars and Lives are added whole.
 */
#include "tracking/side_mode_events.h"

#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {

AnalyticEvent ClickBtnReturnTiles::Build() const {
    return Level("click_btn_return_tiles")
        .Add("is_reward_ads", isRewardAds)
        .Add("helper_use_count", State().numTileReturn)
        .Add(LevelIdIf(isDailyChallanger))
        .Add("complete_percentage", Board().CompletePercentage());
}

// Only the return-tiles case carries the three extra fields; otherwise the event is just what
// ClickButton gives. The arguments are evaluated before AddIf tests its condition, so State() and
// Board() are called in both cases.
AnalyticEvent RewardAdsContinue::Build() const {
    return ClickButton("reward_ads_continue")
        .AddIf(isReturnTiles, "is_continue", isContinue)
        .AddIf(isReturnTiles, "continue_count", State().numUseContinue)
        .AddIf(isReturnTiles, "complete_percentage", Board().CompletePercentage());
}

// Play and later start from Level and add the balloon level as a part, whereas the events below
// them start from Balloon.
AnalyticEvent BalloonModePlay::Build() const {
    return Level("bm_play").Add(BalloonLevel());
}

AnalyticEvent BalloonModeLater::Build() const {
    return Level("bm_later").Add(BalloonLevel());
}

AnalyticEvent BalloonModeGameOver::Build() const {
    return Balloon("bm_game_over")
        .Add("result", result)
        .Add("complete_percentage", Board().CompletePercentage())
        .Add("time", State().TimeFinishLevel())
        .Add("current_gold", Player().gold)
        .Add(Stars(star, totalStar))
        .Add(Lives());
}

AnalyticEvent BalloonModeRewardAdsContinue::Build() const {
    return Balloon("bm_reward_ads_continue")
        .Add("type", type)
        .Add("is_continue", isContinue)
        .Add("continue_count", continueCount)
        .Add("complete_percentage", Board().CompletePercentage());
}

AnalyticEvent BalloonModeUseHelper::Build() const {
    return Balloon("bm_use_helper").Add("helper", helper).Add("helper_count", helperCount);
}

AnalyticEvent BalloonModeRAHelper::Build() const {
    return Balloon("bm_ra_helper").Add("helper", helper).Add("helper_count", helperCount);
}

AnalyticEvent BalloonModeRAGetx2Gold::Build() const {
    return Balloon("bm_ra_getx2_gold").Add("current_gold", Player().gold).Add(Stars(star, totalStar));
}

// The result comes from the board, not from the caller as in BalloonModeGameOver, so the board
// must still hold the finished level.
AnalyticEvent GameOver::Build() const {
    return Level("game_over")
        .Add("time", State().TimeFinishLevel())
        .Add("session_count", Player().LevelSessionCount())
        .Add("result", Board().IsWin())
        .Add("tile_count", TileCount())
        .Add(Stars(star, total_star))
        .Add(Lives());
}

}  // namespace Qelv::TrackingEvent
