#pragma once

#include <string>
#include <string_view>

#include "engine/time/date_time.h"

namespace Qelv {

/// The six digits that unlock the debug panel throughout one UTC day, or the empty text when there is no secret.
std::string GetOTPPassword(std::string_view secret, engine::DateTime utcNow);
/// Spaces around the typed code don't matter. With no secret nothing matches.
bool IsDailyCode(std::string_view typed, std::string_view secret, engine::DateTime utcNow);

}  // namespace Qelv
