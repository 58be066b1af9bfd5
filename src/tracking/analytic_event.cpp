#include "tracking/analytic_event.h"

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

}  // namespace Qelv
