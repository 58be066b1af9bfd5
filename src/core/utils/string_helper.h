#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Qelv {

/// Cutting and reading texts. Nothing here follows the locale.
struct StringHelper {
    static std::string GetNumber(int number) { return std::to_string(number); }
    /// "True" or "False".
    static const char* GetFlag(bool flag) { return flag ? "True" : "False"; }
    /// The whole text as a number, or nothing. White space around it and a sign are allowed.
    static std::optional<int> ParseInt(std::string_view text);
    /// Empty or all white space.
    static bool IsBlank(std::string_view text);
    static std::string ToLower(std::string_view text);

    /// Removes the first part from `start` to `end`, marks included, unless nothing stands between them.
    static std::string RemoveBetweenString(std::string original, std::string_view start, std::string_view end);
    static std::string RemoveBetweenParenthesis(const std::string& original);
    /// The first part from `start` to `end`, or empty. An empty `end` stands for the end of the text.
    static std::string GetBetweenString(std::string_view original, std::string_view start, std::string_view end,
                                        bool includeStartEndString = true);
};

}  // namespace Qelv
