/*
 * Builds the reports of the daily challenge and the lucky wheel. Those that begin with
 * DailyChallenge carry the board's id and the month's completed count but no level, while those
 * that begin with Level carry the level and take the challenge's id from the sender. Values read
 * from the board or the player are those at the push.
 */
#include "tracking/daily_events.h"

#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {

// Win and level id both come from the level in play, so this has to be sent before another level
// takes its place.
AnalyticEvent ResultDailyChallenges::Build() const {
    return DailyChallenge("result_daily_challenges")
        .Add("game_result", Board().IsWin())
        .Add("time", State().TimeFinishLevel());
}

AnalyticEvent CloseDailyChallenges::Build() const {
    return DailyChallenge("close_daily_challenges").Add("time", State().TimeFinishLevel());
}

AnalyticEvent DailyChallengePlay::Build() const {
    return Level("dc_play")
        .Add("challenge_id", challengeId)
        .Add("completed_days", completedDays)
        .Add("is_oldday", isOldDay)
        .Add("price", price);
}

// Everything but the level comes from the sender, the gold included, so it reports the values as
// they were when the fields were filled in.
AnalyticEvent DailyChallengeGameOver::Build() const {
    return Level("dc_gameover")
        .Add("challenge_id", challengeId)
        .Add("result", result)
        .Add("lose_type", loseType)
        .Add("complete_percentage", completePercentage)
        .Add("time", time)
        .Add("time_ingame", timeIngame)
        .Add("current_gold", currentGold)
        .Add("completed_days", completedDays);
}

AnalyticEvent DailyChallengeRA::Build() const {
    return Level("dc_ra").Add("challenge_id", challengeId).Add("position", position);
}

AnalyticEvent DailyChallengeFA::Build() const {
    return Level("dc_fa").Add("challenge_id", challengeId).Add("position", position);
}

// The helper goes out as a number, StuffFreeze as 2 for instance, and the percentage is that of
// the level in play.
AnalyticEvent DailyChallangeRAHelper::Build() const {
    return Level("dc_ra_helper")
        .Add("challenge_id", challengeId)
        .Add("helper", HelperCode(helperType))
        .Add("complete_percentage", BoardPercent());
}

// DailyChallenge adds no level of its own, so it is added here.
AnalyticEvent ClickBtnPlayDaily::Build() const {
    return DailyChallenge("click_btn_play_daily").Add("level", Player().levelTracking);
}

// Whether an ad was involved is worked out from the wheel's level: 1 sends false, 2 sends true.
AnalyticEvent LuckyWheelSpin::Build() const {
    return Level("lw_spin").Add("wheel_level", _wheelLevel).Add("is_ra", _wheelLevel > 1);
}

AnalyticEvent LuckyWheelClaim::Build() const {
    return Level("lw_claim")
        .Add("wheel_level", _wheelLevel)
        .Add("reward_name", _rewardName)
        .Add("reward_quantity", _rewardQuantity)
        .Add("reward_total", _rewardTotal);
}

// The quantities are fixed here and must match what the pack grants. The totals are the counts at
// the push, so they include the pack only if it was added before.
AnalyticEvent LuckyWheelClaimPack::Build() const {
    return Level("lw_claim_pack")
        .Add("wheel_level", _wheelLevel)
        .Add("undo_quantity", 2)
        .Add("undo_total", Player().numUndo)
        .Add("shuffle_quantity", 1)
        .Add("shuffle_total", Player().numShuffle)
        .Add("hint_quantity", 1)
        .Add("hint_total", Player().numHint);
}

}  // namespace Qelv::TrackingEvent
