#pragma once

#include "core/state/game_enums.h"
#include "tracking/event_begin.h"

/// What happens in a goods-sort level.
namespace Qelv::TrackingEvent {

// clang-format off
// Starts and ends
struct SSM_StartLevel { AnalyticEvent Build() const; };
struct SSM_GameOver {
    bool result = false; int lose_type = 0; int time_ingame = 0; int rank = 0;
    AnalyticEvent Build() const;
};
struct SSM_GameOverOutGame { int current_rank = 0; AnalyticEvent Build() const; };
struct SSM_RA_Unlock { AnalyticEvent Build() const; };

// Continues, helpers and shelves
struct SSM_RewardAdsContinue { HelperType helperType{}; int is_continue = 0; AnalyticEvent Build() const; };
struct SSM_UseHelper { HelperType helperType{}; AnalyticEvent Build() const; };
struct SSM_RewardAdsHelper { HelperType helperType{}; AnalyticEvent Build() const; };
struct SSM_RewardAdsUnlockStuffContainer { EVENT_FIELDS(LevelAndGold, "ra_unlock_shelf") };
struct emptyshelf_unlock { bool is_ra = false; AnalyticEvent Build() const; };

// The win screen's multiplier
struct SSM_RewardAdsGetX2Gold { int gold_earn = 0; EVENT_FIELDS(LevelAndGold, "ssm_ra_getx2_gold", gold_earn) };
struct ra_x3gold { int gold_earn = 0; std::string mult; EVENT_FIELDS(LevelAndGold, "ra_x3gold", gold_earn, mult) };

// Nothing sends this
struct SSM_PlaySpecial { bool is_play = false; EVENT_FIELDS(LevelAndGold, "ssm_play_special", is_play) };
// clang-format on

}  // namespace Qelv::TrackingEvent
