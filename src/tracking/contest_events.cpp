#include "tracking/contest_events.h"

#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {
namespace {

AnalyticParams TileMatchStock() {
    return {{"gold", Player().gold},
            {"undo_count", Player().numUndo},
            {"hint_count", Player().numHint},
            {"suffles_count", Player().numShuffle},
            {"return_count", Player().numTileReturn}};
}

}  // namespace

AnalyticEvent LeaderboardClickBtn::Build() const {
    return Level("click_btn_leaderboard");
}

AnalyticEvent LeaderboardOpen::Build() const {
    return Level("ldb_open").Add("rank", rank).Add("cup", cup);
}

AnalyticEvent LeaderboardClickTopPlayer::Build() const {
    return Level("ldb_top_players").Add("rank", rank);
}

AnalyticEvent LdbTournament::Build() const {
    return Level("ldb_tournament").Add("cup", cup).Add("rank", rank).Add("join_times", Player().joinTournamentTime);
}

AnalyticEvent LdbTournamentReward::Build() const {
    return Level("ldb_tournament_reward")
        .Add("rank", rank)
        .Add("join_times", Player().joinTournamentTime)
        .Add("is_ra", is_ra);
}

AnalyticEvent masterpass_start::Build() const {
    return Level("masterpass_start").Add("join_times", join_times);
}

AnalyticEvent masterpass_claim::Build() const {
    return Level("masterpass_claim").Add("pass_level", pass_level).Add("is_passgift", is_passgift);
}

AnalyticEvent masterpass_purchase::Build() const {
    return Level("masterpass_purchase")
        .Add("pass_level", pass_level)
        .Add("is_ultimate", is_ultimate)
        .Add("purchase_times", purchase_times);
}

AnalyticEvent masterpass_end::Build() const {
    return Level("masterpass_end")
        .Add("pass_level", pass_level)
        .Add("join_times", join_times)
        .Add("is_purchase", is_purchase);
}

AnalyticEvent level_race_join::Build() const {
    return Level("level_race_join")
        .Add("is_join", is_join)
        .Add("event_join_count", event_join_count)
        .Add("event_win_count", event_win_count);
}

AnalyticEvent level_race_gameover::Build() const {
    return Level("level_race_gameover").Add("result", result).Add("rank", rank).Add("event_win_count", event_win_count);
}

AnalyticEvent level_race_complete::Build() const {
    return Level("level_race_complete").Add("x2_reward", x2_reward).Add("event_win_count", event_win_count);
}

AnalyticEvent treasure_island_join::Build() const {
    return Level("treasure_island_join")
        .Add("event_join_count", Player().islandJoinCount)
        .Add("event_win_count", Player().islandWinEventCount);
}

AnalyticEvent treasure_island_gameover::Build() const {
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

AnalyticEvent endlesstreasure_open::Build() const {
    return Level("endlesstreasure_open").Add("last_buy", last_buy);
}

AnalyticEvent LeaderboardWeeklyResult::Build() const {
    return Level("ldb_weekly_result")
        .Add("star", star)
        .Add("rank", rank)
        .Add("week", week)
        .Add("month", month)
        .Add("year", year);
}

AnalyticEvent LeaderboardWeeklyReward::Build() const {
    return Level("ldb_weekly_reward").Add("rank", rank).Add(TileMatchStock()).Add("picture_count", picture_count);
}

AnalyticEvent LeaderboardMonthResult::Build() const {
    return Level("ldb_monthly_result").Add("picture_count", picture_count).Add("month", month).Add("year", year);
}

AnalyticEvent LeaderboardMonthReward::Build() const {
    return Level("ldb_monthly_reward").Add(TileMatchStock());
}

}  // namespace Qelv::TrackingEvent
