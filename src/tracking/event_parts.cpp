/*
 * Supplies the beginnings of events and the parameters they share, read from the player, the game
 * state and the level in play at the push. Helpers that return AnalyticParams give back an empty
 * set when their feature or mode doesn't apply; adding that changes nothing, so callers can chain
 * them without a check.
 */
#include "tracking/event_parts.h"

#include "core/player/player_secret_daily_challenge.h"
#include "core/player/race_save_data.h"

namespace Qelv::TrackingEvent {
namespace {

/// A player who wasn't placed yet counts as one who doesn't pay.
std::string SegmentName(std::size_t stepsBack) {
    // The newest entry is last, so 0 steps back is the current segment. With a single entry, 1
    // step back is past the start and becomes NA, which is then reported as Nonpay.
    const auto& history = OrEmpty(Player().segmentsHistories);
    const SegmentType segment = stepsBack < history.size() ? history.rbegin()[stepsBack] : SegmentType::NA;
    return EnumName(segment == SegmentType::NA ? SegmentType::Nonpay : segment);
}

}  // namespace

AnalyticEvent Level(std::string name) {
    return AnalyticEvent(std::move(name)).Add("level", Player().levelTracking);
}

AnalyticEvent LevelAndGold(std::string name) {
    return Level(std::move(name)).Add("current_gold", Player().gold);
}

// The daily, balloon and stuff parameters appear only in their own mode. levelStuff counts from 0,
// so 4 is sent as 5.
AnalyticEvent ClickButton(std::string name) {
    return Level(std::move(name))
        .Add("tile_count", TileCount())
        .Add("current_gold", Player().gold)
        .Add(DailyLevelId())
        .Add(State().gameMode == GameMode::Balloon ? BalloonLevel() : AnalyticParams())
        .AddIf(State().gameMode == GameMode::Stuff, "stuff_level", Player().levelStuff + 1);
}

AnalyticEvent Balloon(std::string name) {
    return AnalyticEvent(std::move(name)).Add(BalloonLevel());
}

AnalyticEvent DailyChallenge(std::string name) {
    const auto* calendar = Pool::Find<PlayerSecretDailyChallenge>();
    // Counts the month that the clock shows now; without a saved calendar the count is 0.
    const int completed = calendar ? calendar->GetCountCompletedOfMonth(Time::Now().Month()) : 0;
    return AnalyticEvent(std::move(name)).Add(LevelIdIf(true)).Add("total_compeleted", completed);
}

AnalyticParams Segments() {
    return {{"current_segment", SegmentName(0)}, {"last_segment", SegmentName(1)}};
}

bool IsInRace() {
    // A player without race data counts as not racing.
    const auto* race = Pool::Find<RaceSaveData>();
    return race && race->isRaceOn;
}

AnalyticParams Lives() {
    if (!State().isHaveLive) return {};
    return {{"current_lives", Player().LiveWithLimit()}};
}

AnalyticParams Stars(int star, int totalStar) {
    if (!State().isHaveLeaderboard) return {};
    return {{"star", star}, {"total_star", totalStar}};
}

AnalyticParams LevelIdIf(bool isDaily) {
    if (!isDaily) return {};
    return {{"level_id", Board().TrackingId()}};
}

AnalyticParams DailyLevelId() {
    return LevelIdIf(State().IsInDailyMode());
}

AnalyticParams BalloonLevel() {
    // Known once the balloon board is the level in play.
    if (!Shared::Level().PlaysMode(GameMode::Balloon)) return {};
    return {{"balloon_level", Board().TrackingId()}};
}

int HelperCode(HelperType helper) {
    using enum HelperType;
    // Helpers other than these three all share the code 1.
    return helper == StuffFreeze ? 2 : helper == StuffCleanUp ? 3 : helper == StuffRocket ? 4 : 1;
}

int Percent(float fraction) {
    // Truncation keeps 0.999 at 99, so 100 is sent only once the fraction reaches 1.
    return TruncateToInt(fraction * 100);
}

int TileCount() {
    // The tile board's, whatever mode is played now.
    const LevelInPlay* tiles = Shared::LevelOfMode(GameMode::TripleTile);
    // There may be no tile board yet, which counts as 0 tiles.
    return tiles ? tiles->TileCount() : 0;
}

int BoardPercent() {
    return Percent(Board().CompletePercentage());
}

}  // namespace Qelv::TrackingEvent
