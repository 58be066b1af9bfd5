#include "tracking/daily_events.h"

#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {

AnalyticEvent ClickBtnDaily::Build() const {
    return Level("click_btn_daily");
}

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

AnalyticEvent DailyChallangeRAHelper::Build() const {
    return Level("dc_ra_helper")
        .Add("challenge_id", challengeId)
        .Add("helper", HelperCode(helperType))
        .Add("complete_percentage", BoardPercent());
}

AnalyticEvent DailyRewardOpen::Build() const {
    return Level("daily_reward_open");
}

AnalyticEvent DailyRewardClaim::Build() const {
    return Level("daily_reward_claim").Add("is_RA", is_RA).Add("is_x2", is_x2).Add("tracking_id", tracking_id);
}

AnalyticEvent DailyRewardV2Claim::Build() const {
    return Level("daily_rewardv2_claim").Add("is_RA", is_RA).Add("tracking_id", tracking_id);
}

AnalyticEvent dailyquest_generate::Build() const {
    return Level("dailyquest_generate")
        .Add("quest_id1", quest_id1)
        .Add("quest_id2", quest_id2)
        .Add("quest_id3", quest_id3)
        .Add("quest_id4", quest_id4);
}

AnalyticEvent dailyquest_quest_complete::Build() const {
    return Level("dailyquest_quest_complete").Add("quest_id", quest_id).Add("level_count", level_count);
}

AnalyticEvent dailyquest_all_complete::Build() const {
    return Level("dailyquest_all_complete").Add("is_x2", is_x2).Add("complete_count", complete_count);
}

AnalyticEvent luckywheel_reward::Build() const {
    return Level("luckywheel_reward").Add("is_ra", is_ra).Add("reward", reward);
}

AnalyticEvent collection_claim::Build() const {
    return Level("collection_claim").Add("action", action).Add("card_id", card_id);
}

AnalyticEvent collection_album_complete::Build() const {
    return Level("collection_album_complete").Add("album", album).Add("isra", isra);
}

AnalyticEvent ClickBtnPlayDaily::Build() const {
    return DailyChallenge("click_btn_play_daily").Add("level", Player().levelTracking);
}

AnalyticEvent LuckyWheelOpen::Build() const {
    return Level("lw_open");
}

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
