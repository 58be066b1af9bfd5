#include "features/daily_challenge/chosen_day.h"

#include "core/core.h"
#include "services/hub/services_controller.h"
#include "tracking/daily_events.h"

namespace Qelv {

ChosenDay& ChosenDay::Current() {
    return RunLocal<ChosenDay>();
}

void ChosenDay::Choose(int day) {
    if (choosingMonth < 1) choosingMonth = Time::Now().Month();
    choosingDay = day;
}

std::string ChosenDay::ChallengeId() const {
    return fmt::format("{:02}{:02}", choosingMonth, choosingDay);
}

std::string ChosenDay::Label() const {
    constexpr std::array kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return choosingMonth < 1 ? "" : fmt::format("{} {:02}", kMonths.at(choosingMonth - 1), choosingDay);
}

void ChosenDay::ReportAd(std::string position) const {
    Shared::Services().PushEvent(TrackingEvent::DailyChallengeRA{ChallengeId(), std::move(position)});
}

void ChosenDay::ReportInterstitial(std::string position) const {
    Shared::Services().PushEvent(TrackingEvent::DailyChallengeFA{ChallengeId(), std::move(position)});
}

}  // namespace Qelv
