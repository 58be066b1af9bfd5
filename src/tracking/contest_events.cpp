/*
 * Builds the contest reports that need more than their own fields. Each starts with the level,
 * then mixes what the sender passed in with counters read from the player's data at the push, so
 * those counters must be up to date before the event is sent.
 */
#include "tracking/contest_events.h"

#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {
namespace {

// Read at the push, so a reward shows up in these counts only if it has already been granted.
AnalyticParams TileMatchStock() {
    return {{"gold", Player().gold},
            {"undo_count", Player().numUndo},
            {"hint_count", Player().numHint},
            {"suffles_count", Player().numShuffle},
            {"return_count", Player().numTileReturn}};
}

}  // namespace

AnalyticEvent LdbTournament::Build() const {
    return Level("ldb_tournament").Add("cup", cup).Add("rank", rank).Add("join_times", Player().joinTournamentTime);
}

AnalyticEvent LdbTournamentReward::Build() const {
    return Level("ldb_tournament_reward")
        .Add("rank", rank)
        .Add("join_times", Player().joinTournamentTime)
        .Add("is_ra", is_ra);
}

AnalyticEvent treasure_island_join::Build() const {
    return Level("treasure_island_join")
        .Add("event_join_count", Player().islandJoinCount)
        .Add("event_win_count", Player().islandWinEventCount);
}

AnalyticEvent treasure_island_gameover::Build() const {
    // After a win the streak is sent as islandWinCount less one, so a count of 3 goes out as 2.
    // After a loss it is 0, whatever the count.
    return Level("treasure_island_gameover")
        .Add("result", Player().islandLastGameResult)
        .Add("win_streak_event", Player().islandLastGameResult ? Player().islandWinCount - 1 : 0)
        .Add("event_win_count", Player().islandWinEventCount);
}

AnalyticEvent treasure_island_complete::Build() const {
    return Level("treasure_island_complete")
        .Add("gold_earn", goldEarn)
        .Add("x2_reward", x2_reward)
        .Add("event_win_count", Player().islandWinEventCount);
}

AnalyticEvent LeaderboardWeeklyReward::Build() const {
    return Level("ldb_weekly_reward").Add("rank", rank).Add(TileMatchStock()).Add("picture_count", picture_count);
}

// Has no fields to fill in: everything it reports comes from the player's data.
AnalyticEvent LeaderboardMonthReward::Build() const {
    return Level("ldb_monthly_reward").Add(TileMatchStock());
}

}  // namespace Qelv::TrackingEvent
