/*
 * Builds the reports on the map, the menus and the end of a level. Each starts with the level;
 * gold, lives, stars and the daily id follow where they apply. The parts for lives, stars and the
 * daily id are empty when switched off or not in daily mode, and their keys are then missing.
 */
#include "tracking/level_events.h"

#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {

AnalyticEvent sagamap_replay::Build() const {
    return LevelAndGold("sagamap_replay").Add("replay_level", Player().levelTracking);
}

// Reads the step at the push, so it has to be sent before tutorialStep moves on.
AnalyticEvent CompleteStepTutorial::Build() const {
    return Level("complete_step_tutorial").Add("step_id", State().tutorialStep);
}

AnalyticEvent ClickBtnSetting::Build() const {
    return LevelAndGold("menu_interaction")
        .Add("button_pressed", button_pressed)
        .Add("is_cancel", is_cancel)
        .Add(Lives());
}

AnalyticEvent ClickBtnNext::Build() const {
    return Level("click_btn_next").Add("current_gold", Player().gold);
}

AnalyticEvent ClickBtnMap::Build() const {
    return LevelAndGold("click_button_map").Add("position", pos);
}

AnalyticEvent ClickBtnMapWin::Build() const {
    return Level("click_btn_map_win").Add(DailyLevelId());
}

// star and totalStar are dropped when the leaderboard is switched off, even if the sender filled
// them in.
AnalyticEvent GetX2GoldReward::Build() const {
    return Level("get_endgame_reward").Add("current_gold", Player().gold).Add(Stars(star, totalStar));
}

AnalyticEvent ClickBtnLevelMap::Build() const {
    return Level("click_btn_level_map").Add("level_choose", chooseLevel);
}

// The counts are those at the push, so they include the reward only if it was granted first.
AnalyticEvent sagamap_reward::Build() const {
    return LevelAndGold("sagamap_reward")
        .Add("is_ra", is_ra)
        .Add("hint_count", Player().numHintStuff)
        .Add("freeze_count", Player().numFreezeStuff);
}

AnalyticEvent ShowMidgame::Build() const {
    return Level("show_midgame").Add("current_gold", Player().gold).Add(DailyLevelId());
}

AnalyticEvent ClickBtnClaimMidGame::Build() const {
    return Level("click_btn_claim").Add(DailyLevelId());
}

AnalyticEvent ClickBtnLetPlay::Build() const {
    return Level("click_btn_let_play").Add(DailyLevelId());
}

// The sender says whether the level was a daily one, so the mode may have changed by now. The id
// still comes from the level in play.
AnalyticEvent ClickBtnMapLose::Build() const {
    return Level("click_btn_map_lose").Add(LevelIdIf(isInDailyMode));
}

}  // namespace Qelv::TrackingEvent
