/*
 * Reads the system's UTC time and zone offset afresh on each call, in engine ticks.
 */
#include "platform/device/system_wall_clock.h"

#include <ctime>

namespace platform {

engine::DateTime SystemWallClock::UtcNow() const {
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    // A tick is 100 ns, so 500,000,000 ns adds 5,000,000 ticks.
    return engine::DateTime::UnixEpoch() + engine::TimeSpan{now.tv_sec * engine::kTicksPerSecond + now.tv_nsec / 100};
}

engine::TimeSpan SystemWallClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return {localtime_r(&now, &local) ? local.tm_gmtoff * engine::kTicksPerSecond : 0};
}

}  // namespace platform
