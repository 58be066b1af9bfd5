#pragma once

#include "core/core.h"
#include "core/level/level_in_play.h"
#include "tracking/event_begin.h"

/// What the events of the catalogue are put together from. Everything here reads the game as it is at the push.
/// Senders include only the header of their topic: `Services().PushEvent(TrackingEvent::ShopOpen{"homescreen"})`.
namespace Qelv::TrackingEvent {

inline PlayerSecret& Player() {
    return Shared::PlayerData();
}
inline Qelv::Game& State() {
    return Shared::Game();
}
/// The level in play, whatever its mode.
inline LevelInPlay& Board() {
    return Shared::Level();
}

// Parameters that several events share. Those of a feature that is switched off are left out.
AnalyticParams Segments();
AnalyticParams Lives();
AnalyticParams Stars(int star, int totalStar);
AnalyticParams LevelIdIf(bool isDaily);
AnalyticParams DailyLevelId();
AnalyticParams BalloonLevel();
/// Whether a level race is running.
bool IsInRace();

int HelperCode(HelperType helper);
/// Rounded down.
int Percent(float fraction);
int BoardPercent();
/// The tiles of the tile-match board not cleared yet.
int TileCount();

}  // namespace Qelv::TrackingEvent
