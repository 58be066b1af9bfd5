#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// The parameters of an analytics event. They keep their types, and the order in which their keys were first set.
class AnalyticParams {
public:
    using Value = std::variant<int, std::int64_t, float, double, std::string, bool>;
    using Entry = std::pair<std::string, Value>;

    AnalyticParams() = default;
    AnalyticParams(std::initializer_list<Entry> entries);

    void Set(std::string_view key, Value value);
    /// Null when there is none.
    const Value* Find(std::string_view key) const;
    const std::vector<Entry>& Entries() const { return m_Entries; }
    std::string ToJson() const;

private:
    std::vector<Entry> m_Entries;
};

}  // namespace platform
