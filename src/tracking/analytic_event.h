#pragma once

#include <concepts>
#include <string>

#include "platform/standins/analytics/analytic_params.h"

namespace Qelv {

using platform::AnalyticParams;

/// One report to the analytics back-ends, written as a chain: `AnalyticEvent("gold_out").Add("amount", 30)`.
class AnalyticEvent {
public:
    explicit AnalyticEvent(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    float GetValue() const { return 1; }
    const AnalyticParams& GetParams() const { return m_Params; }

    /// A key that is added again keeps its first place.
    AnalyticEvent& Add(std::string_view key, AnalyticParams::Value value);
    AnalyticEvent& Add(const AnalyticParams& more);
    AnalyticEvent& AddIf(bool condition, std::string_view key, AnalyticParams::Value value);
    /// Each value under its name, from the names as a list in code: `AddAll("gold, hint", gold, hint)`.
    template <class... Values>
    AnalyticEvent& AddAll(std::string_view names, const Values&... values) {
        (Add(NextName(names), values), ...);
        return *this;
    }

private:
    /// The first name of the list, which it then leaves out.
    static std::string_view NextName(std::string_view& names);

    std::string m_Name;
    AnalyticParams m_Params;
};

/// An entry of the catalogue in TrackingEvent: the fields that its sender fills in, and a Build that adds the state
/// of the game at the moment of the push.
template <class T>
concept CatalogueEvent = requires(const T& event) {
    { event.Build() } -> std::same_as<AnalyticEvent>;
};

}  // namespace Qelv
