/*
 * Writes a countdown: 2 days, 5 hours and 40 minutes give "2d 05h", the minutes being dropped, not
 * rounded.
 */
#include "services/modules/base_game_module_utilities.h"

#include "core/utils/helper.h"

namespace Qelv {

std::string BaseGameModuleUtilities::GetDeadlineTime(TimeSpan remain) {
    if (remain.Days() < 1) return Helper::GetDateHMS(remain);
    return fmt::format("{}d {:02}h", remain.Days(), remain.Hours());
}

}  // namespace Qelv
