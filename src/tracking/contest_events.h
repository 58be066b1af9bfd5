#pragma once

#include "tracking/analytic_event.h"

/// The leaderboard, the pass, the race, the treasure island and the endless treasure.
namespace Qelv::TrackingEvent {

// clang-format off
// The leaderboard
struct LeaderboardClickBtn { AnalyticEvent Build() const; };
struct LeaderboardOpen { int rank = 0; int cup = 0; AnalyticEvent Build() const; };
struct LeaderboardClickTopPlayer { int rank = 0; AnalyticEvent Build() const; };
struct LdbTournament { int cup = 0; int rank = 0; AnalyticEvent Build() const; };
struct LdbTournamentReward { int rank = 0; bool is_ra = false; AnalyticEvent Build() const; };

// The pass
struct masterpass_start { int join_times = 0; AnalyticEvent Build() const; };
struct masterpass_claim { int pass_level = 0; bool is_passgift = false; AnalyticEvent Build() const; };
struct masterpass_purchase {
    int pass_level = 0; bool is_ultimate = false; int purchase_times = 0;
    AnalyticEvent Build() const;
};
struct masterpass_end {
    int pass_level = 0; int join_times = 0; bool is_purchase = false;
    AnalyticEvent Build() const;
};

// The race
struct level_race_join {
    bool is_join = false; int event_join_count = 0; int event_win_count = 0;
    AnalyticEvent Build() const;
};
struct level_race_gameover { std::string result; int rank = 0; int event_win_count = 0; AnalyticEvent Build() const; };
struct level_race_complete { bool x2_reward = false; int event_win_count = 0; AnalyticEvent Build() const; };

// The treasures
struct treasure_island_join { AnalyticEvent Build() const; };
struct treasure_island_gameover { AnalyticEvent Build() const; };
struct treasure_island_complete { int goldEarn = 0; bool x2_reward = false; AnalyticEvent Build() const; };
struct endlesstreasure_open { std::string last_buy; AnalyticEvent Build() const; };

// Nothing sends these
struct LeaderboardWeeklyResult {
    int star = 0; int rank = 0; int week = 0; int month = 0; int year = 0;
    AnalyticEvent Build() const;
};
struct LeaderboardWeeklyReward { int rank = 0; int picture_count = 0; AnalyticEvent Build() const; };
struct LeaderboardMonthResult { int picture_count = 0; int month = 0; int year = 0; AnalyticEvent Build() const; };
struct LeaderboardMonthReward { AnalyticEvent Build() const; };
// clang-format on

}  // namespace Qelv::TrackingEvent
