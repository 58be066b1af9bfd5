#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class AnalyticParams;
class Platform;

/// Where the analytics stand-ins put what they receive: one line of JSON each, in "analytics_<backend>.jsonl" in the
/// data folder. A full file becomes "<file>.1" and replaces the one before, so the folder doesn't grow for ever.
class AnalyticsJournal {
public:
    static constexpr long kMaxFileBytes = 256 * 1024;

    explicit AnalyticsJournal(Platform& platform) : m_Platform(platform) {}

    /// Writes {"backend", "kind", "name", "params"}, and "value" when there is one.
    /// A file that can't be written loses the line and nothing else.
    void Append(std::string_view backend, std::string_view kind, std::string_view name, const AnalyticParams& params,
                std::optional<float> value = {});
    /// The lines since the last call, oldest first. Only runs with no window keep them.
    std::deque<std::string> TakeRecent() { return std::exchange(m_Recent, {}); }

private:
    Platform& m_Platform;
    std::deque<std::string> m_Recent;
};

}  // namespace platform
