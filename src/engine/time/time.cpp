/*
 * Answers queries about time from the Clocks that RunLocal returns, so the state shared by these
 * methods lives there and not in Time. Calendar time goes through UtcNow, which falls back on the
 * real-time clock when there is no wall clock.
 */
#include "engine/time/time.h"

#include <cmath>

#include "engine/base/failure.h"
#include "engine/base/run_local.h"
#include "engine/time/clocks.h"

namespace engine {

float Time::Delta() {
    return RunLocal<Clocks>().delta;
}
float Time::UnscaledDelta() {
    return RunLocal<Clocks>().unscaledDelta;
}
double Time::SinceStart() {
    return RunLocal<Clocks>().game;
}
double Time::RealSinceStart() {
    return RunLocal<Clocks>().real;
}
std::int64_t Time::Frame() {
    return RunLocal<Clocks>().frame;
}
float Time::Scale() {
    return RunLocal<Clocks>().scale;
}

// NaN fails every comparison, so the finite test has to stand beside `scale < 0`. Large values are
// capped: 250 is stored as 100.
void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) Fail("the time scale must be 0 or more");
    RunLocal<Clocks>().scale = std::min(scale, 100.0f);
}

int Time::TargetFrameRate() {
    return RunLocal<Clocks>().targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    RunLocal<Clocks>().targetFrameRate = framesPerSecond;
}

DateTime Time::Now() {
    return UtcNow().ToLocal();
}

// Without a wall clock the calendar starts at 15:00 UTC on a fixed day and follows real seconds,
// not game time: at 90 it reads 15:01:30.
DateTime Time::UtcNow() {
    const Clocks& clocks = RunLocal<Clocks>();
    if (clocks.wall) return DateTime(clocks.wall->UtcNow().Ticks(), DateKind::Utc);
    return DateTime(2026, 3, 10, 15, 0, 0, DateKind::Utc).AddSeconds(clocks.real);
}

// Zero without a wall clock.
TimeSpan Time::UtcOffset() {
    const IWallClock* wall = RunLocal<Clocks>().wall;
    return wall ? wall->UtcOffset() : TimeSpan{};
}

}  // namespace engine
