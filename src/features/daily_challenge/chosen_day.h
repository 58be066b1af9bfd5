#pragma once

#include <string>

namespace Qelv {

/// The calendar day whose challenge is being played. It decides a blind level's deal, layout and pictures, and names
/// the challenge in tracking events.
struct ChosenDay {
    /// Counted from 1; -1 until a day is chosen. The calendar writes them as the player picks a day.
    int choosingMonth = -1;
    int choosingDay = -1;

    static ChosenDay& Current();

    /// Takes a day of the chosen month, or of this month when none is chosen.
    void Choose(int day);
    int Seed() const { return choosingMonth * 100 + choosingDay; }
    /// "0305"
    std::string ChallengeId() const;
    /// "Mar 05"
    std::string Label() const;
    /// "Mar 5th", the day as a won day's screen names it; today while no day is chosen.
    std::string DayText() const;

    /// Reports a rewarded ad that was watched during the challenge.
    void ReportAd(std::string position) const;
    void ReportInterstitial(std::string position) const;
};

}  // namespace Qelv
