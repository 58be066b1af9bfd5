/*
 * Keeps one year's calendar as nested month and day maps, and answers a month or day that isn't in
 * them as not completed, never as an error.
 */
#include "core/player/player_secret_daily_challenge.h"

#include "core/core.h"

namespace Qelv {

int PlayerSecretDailyChallenge::GetCountCompletedOfMonth(int month) const {
    const auto found = months.find(month);
    if (found == months.end()) return 0;
    return static_cast<int>(
        std::ranges::count_if(found->second.days, [](const auto& day) { return day.second == kCompleted; }));
}

bool PlayerSecretDailyChallenge::IsCompletedDay(int month, int day) const {
    const auto found = months.find(month);
    if (found == months.end()) return false;
    const auto state = found->second.days.find(day);
    return state != found->second.days.end() && state->second == kCompleted;
}

bool PlayerSecretDailyChallenge::SetupNewMonthChallenge() {
    const int year = Time::Now().Year();
    // Any other year counts, earlier or later, and drops the old marks. The year is stored in the
    // same call, so the next one returns false.
    if (currentYear == year) return false;
    currentYear = year;
    months.clear();
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DateTime::DaysInMonth(year, month); ++day) months[month].days[day] = 0;
    }
    return true;
}

}  // namespace Qelv
