#pragma once

#include "engine/time/time.h"

namespace engine {

/// The state behind Time, which only the Runtime advances.
struct Clocks {
    const IWallClock* wall = nullptr;
    std::int64_t frame = 0;
    double game = 0, real = 0;
    /// Game time that the fixed steps have yet to cover.
    double fixedOwed = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    int targetFrameRate = 60;
};

}  // namespace engine
