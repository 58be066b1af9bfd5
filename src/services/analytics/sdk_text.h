#pragma once

#include <string>
#include <string_view>

namespace Qelv {

inline constexpr const char* kRevenueCurrency = "USD";

inline std::string Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

/// What the log may say of an SDK's key, since the log goes out with the support mail: only whether there is one.
inline std::string Masked(std::string_view key) {
    return Trimmed(key).empty() ? "null" : "****";
}

}  // namespace Qelv
