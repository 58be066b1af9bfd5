/*
 * Fills an event's parameters through chained calls that return the same event.
 */
#include "tracking/analytic_event.h"

#include <algorithm>

namespace Qelv {

AnalyticEvent& AnalyticEvent::Add(std::string_view key, AnalyticParams::Value value) {
    m_Params.Set(key, std::move(value));
    return *this;
}

AnalyticEvent& AnalyticEvent::Add(const AnalyticParams& more) {
    for (const auto& [key, value] : more.Entries()) m_Params.Set(key, value);
    return *this;
}

AnalyticEvent& AnalyticEvent::AddIf(bool condition, std::string_view key, AnalyticParams::Value value) {
    return condition ? Add(key, std::move(value)) : *this;
}

// From "gold, hint" the first call returns "gold" and leaves ", hint"; the next one skips the
// comma and the space and returns "hint".
std::string_view AnalyticEvent::NextName(std::string_view& names) {
    const std::size_t start = names.find_first_not_of(" ,\n");
    // With only separators left, start is npos; the min keeps remove_prefix within the view, since
    // going past its end is undefined.
    names.remove_prefix(std::min(start, names.size()));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

}  // namespace Qelv
