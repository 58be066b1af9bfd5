/*
 * Declares the contest reports as plain structs that a sender fills in and pushes. Those written
 * with EVENT_FIELDS send their members unchanged after the level; the ones that only declare Build
 * also read the player's data when they are built. Members are set by position in a braced list,
 * so their order is part of how senders use them.
 */
#pragma once

#include "tracking/event_begin.h"

/// The leaderboard, the pass, the race, the treasure island and the endless treasure.
namespace Qelv::TrackingEvent {

// clang-format off
// The leaderboard
struct LeaderboardClickBtn { EVENT_FIELDS(Level, "click_btn_leaderboard") };
// Rank comes first here but second in LdbTournament: {3, 120} means rank 3 and cup 120 here, and
// cup 3 and rank 120 there.
struct LeaderboardOpen { int rank = 0; int cup = 0; EVENT_FIELDS(Level, "ldb_open", rank, cup) };
struct LeaderboardClickTopPlayer { int rank = 0; EVENT_FIELDS(Level, "ldb_top_players", rank) };
struct LdbTournament { int cup = 0; int rank = 0; AnalyticEvent Build() const; };
struct LdbTournamentReward { int rank = 0; bool is_ra = false; AnalyticEvent Build() const; };

// The pass
struct masterpass_start { int join_times = 0; EVENT_FIELDS(Level, "masterpass_start", join_times) };
// EVENT_FIELDS turns each member's name into its key, so renaming is_passgift would rename the
// parameter in the reports.
struct masterpass_claim { int pass_level = 0; bool is_passgift = false; EVENT_FIELDS(Level, "masterpass_claim", pass_level, is_passgift) };
struct masterpass_purchase {
    int pass_level = 0; bool is_ultimate = false; int purchase_times = 0;
    EVENT_FIELDS(Level, "masterpass_purchase", pass_level, is_ultimate, purchase_times)
};
struct masterpass_end {
    // Two ints side by side: swapping them in a braced list still compiles and sends each under
    // the other's key.
    int pass_level = 0; int join_times = 0; bool is_purchase = false;
    EVENT_FIELDS(Level, "masterpass_end", pass_level, join_times, is_purchase)
};

// The race
struct level_race_join {
    bool is_join = false; int event_join_count = 0; int event_win_count = 0;
    EVENT_FIELDS(Level, "level_race_join", is_join, event_join_count, event_win_count)
};
// The sender words the result here, while treasure_island_gameover takes its result from the
// player's data.
struct level_race_gameover { std::string result; int rank = 0; int event_win_count = 0; EVENT_FIELDS(Level, "level_race_gameover", result, rank, event_win_count) };
struct level_race_complete { bool x2_reward = false; int event_win_count = 0; EVENT_FIELDS(Level, "level_race_complete", x2_reward, event_win_count) };

// The treasures
struct treasure_island_join { AnalyticEvent Build() const; };
// Has no fields, so the last game's result and the win counts must be stored before it is pushed.
struct treasure_island_gameover { AnalyticEvent Build() const; };
// The gold is sent as "gold_earn", which differs from the member's name, so Build is written by
// hand.
struct treasure_island_complete { int goldEarn = 0; bool x2_reward = false; AnalyticEvent Build() const; };
struct endlesstreasure_open { std::string last_buy; EVENT_FIELDS(Level, "endlesstreasure_open", last_buy) };

// Nothing sends these
struct LeaderboardWeeklyResult {
    int star = 0; int rank = 0; int week = 0; int month = 0; int year = 0;
    EVENT_FIELDS(Level, "ldb_weekly_result", star, rank, week, month, year)
};
struct LeaderboardWeeklyReward { int rank = 0; int picture_count = 0; AnalyticEvent Build() const; };
struct LeaderboardMonthResult { int picture_count = 0; int month = 0; int year = 0; EVENT_FIELDS(Level, "ldb_monthly_result", picture_count, month, year) };
struct LeaderboardMonthReward { AnalyticEvent Build() const; };
// clang-format on

}  // namespace Qelv::TrackingEvent
