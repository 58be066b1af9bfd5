/*
 * Turns dates and durations into short texts and whole seconds, with times already past counted as
 * zero.
 */
#include "core/utils/helper.h"

namespace Qelv {

std::string Helper::GetDaySuffix(int day) {
    if (day == 1 || day == 21 || day == 31) return "st";
    if (day == 2 || day == 22) return "nd";
    // The days 11, 12 and 13 match none of the cases above and so get "th".
    return day == 3 || day == 23 ? "rd" : "th";
}

std::int64_t Helper::GetRemainSeconds(DateTime dateTime) {
    return std::max<std::int64_t>((dateTime - Time::Now()).ticks / kTicksPerSecond, 0);
}

std::int64_t Helper::GetRemainSecondsToday() {
    return GetRemainSeconds(Time::Today().AddDays(1));
}

std::string Helper::GetDateHMS(TimeSpan duration) {
    return GetDateHMS(duration.ticks / kTicksPerSecond);
}

std::string Helper::GetDateHMS(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    // Seconds are dropped from one hour on: 3599 gives "59m 59s", 3600 gives "01h 00m".
    if (seconds >= 3600) return fmt::format("{:02}h {:02}m", seconds / 3600, seconds / 60 % 60);
    return fmt::format("{:02}m {:02}s", seconds / 60, seconds % 60);
}

}  // namespace Qelv
