/*
 * Splits a total of seconds into four parts and joins the last one to four of them into a text.
 * The texts read the stored parts, so SetTotalSeconds comes first.
 */
#include "services/time/time_module.h"

#include <fmt/format.h>

namespace Qelv {

void TimeModule::SetTotalSeconds(int total) {
    totalSeconds = total;
    days = total / 86400;
    // 93784 seconds are 26 whole hours, less 24 for the one day: 2.
    hours = total / 3600 - days * 24;
    minutes = total % 3600 / 60;
    seconds = total % 60;
}

std::string TimeModule::GetTimeString(bool withSpace) const {
    return LastParts(days > 0 ? 4 : hours > 0 ? 3 : minutes > 0 ? 2 : 1, withSpace);
}

std::string TimeModule::GetTimeStringMin3(bool withSpace) const {
    return LastParts(days > 0 ? 4 : 3, withSpace);
}

std::string TimeModule::LastParts(int count, bool withSpace) const {
    const int parts[] = {days, hours, minutes, seconds};
    std::string text;
    for (const int* part = std::end(parts) - count; part != std::end(parts); ++part) {
        if (!text.empty()) text += withSpace ? " : " : ":";
        // The sign is written apart from the padding, so -5 becomes "-05".
        text += fmt::format("{}{:02}", *part < 0 ? "-" : "", std::abs(*part));
    }
    return text;
}

}  // namespace Qelv
