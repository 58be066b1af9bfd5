/*
 * Turns one month and day, shared through Current(), into the id, texts and ad events of a
 * challenge.
 */
#include "features/daily_challenge/chosen_day.h"

#include "core/core.h"
#include "core/utils/helper.h"
#include "services/hub/services_controller.h"
#include "tracking/daily_events.h"

namespace Qelv {

ChosenDay& ChosenDay::Current() {
    return RunLocal<ChosenDay>();
}

void ChosenDay::Choose(int day) {
    // A month already set is kept, even one that is over by the clock; the clock fills in just the
    // unset -1.
    if (choosingMonth < 1) choosingMonth = Time::Now().Month();
    choosingDay = day;
}

std::string ChosenDay::ChallengeId() const {
    return fmt::format("{:02}{:02}", choosingMonth, choosingDay);
}

namespace {

std::string_view MonthName(int month) {
    constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return kMonths.at(month - 1);
}

}  // namespace

std::string ChosenDay::Label() const {
    // The month is tested before MonthName, whose at() throws for anything outside 1 to 12, the
    // unset -1 included.
    return choosingMonth < 1 ? "" : fmt::format("{} {:02}", MonthName(choosingMonth), choosingDay);
}

std::string ChosenDay::DayText() const {
    // With either half unset both come from the clock, so a chosen month is not paired with
    // today's day.
    const bool isChosen = choosingMonth >= 1 && choosingDay >= 1;
    const DateTime today = Time::Now();
    const int month = isChosen ? choosingMonth : today.Month(), day = isChosen ? choosingDay : today.Day();
    return fmt::format("{} {}{}", MonthName(month), day, Helper::GetDaySuffix(day));
}

void ChosenDay::ReportAd(std::string position) const {
    Shared::Services().PushEvent(TrackingEvent::DailyChallengeRA{ChallengeId(), std::move(position)});
}

void ChosenDay::ReportInterstitial(std::string position) const {
    Shared::Services().PushEvent(TrackingEvent::DailyChallengeFA{ChallengeId(), std::move(position)});
}

}  // namespace Qelv
