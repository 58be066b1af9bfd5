#pragma once

#include <string>

#include "core/engine.h"

namespace Qelv {

struct BaseGameModuleUtilities {
    /// The countdown of every timed feature, in its two largest units: "2d 05h", "05h 03m" or "03m 07s".
    static std::string GetDeadlineTime(TimeSpan remain);
};

}  // namespace Qelv
