#pragma once

#include "engine/time/date_time.h"

namespace engine {

/// Where the calendar time comes from: the device in the game, a virtual clock in tests.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan UtcOffset() const = 0;
};

/// The run's three clocks: game time (follows the time scale and stands while frozen), real time since the start,
/// and the wall clock.
struct Time {
    static constexpr float kFixedDelta = 0.02f;

    /// Game seconds of this frame.
    static float Delta();
    /// The same without the time scale.
    static float UnscaledDelta();
    static double SinceStart();
    /// Goes on while the application is paused or frozen.
    static double RealSinceStart();
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static TimeSpan UtcOffset();
};

}  // namespace engine
