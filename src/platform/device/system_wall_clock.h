#pragma once

#include "engine/time/time.h"

namespace platform {

/// The device's calendar clock and time zone. It is made before the engine's runtime, which is handed it.
class SystemWallClock final : public engine::IWallClock {
public:
    engine::DateTime UtcNow() const override;
    engine::TimeSpan UtcOffset() const override;
};

}  // namespace platform
