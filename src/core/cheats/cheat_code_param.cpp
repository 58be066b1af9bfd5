/*
 * Reads typed text as numbers through one strict parser, which throws a CheatRefusal instead of
 * returning a partial or default value.
 */
#include "core/cheats/cheat_code_param.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Qelv {
namespace {

template <class Number>
Number Parse(const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc::result_out_of_range) throw CheatRefusal(text + " is out of range");
    // The whole text must be used up: "12 " stops at the space and is refused, as is an empty
    // text. from_chars accepts "inf" and "nan", hence the finite check.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        throw CheatRefusal(fmt::format("\"{}\" is not a {}number", text, std::is_integral_v<Number> ? "whole " : ""));
    }
    return number;
}

}  // namespace

int InputParam::Int() const {
    return Parse<int>(value);
}

std::int64_t InputParam::Long() const {
    return Parse<std::int64_t>(value);
}

float InputParam::Float() const {
    return Parse<float>(value);
}

double InputParam::Double() const {
    return Parse<double>(value);
}

std::string DropdownParam::selected() const {
    return value >= 0 && value < std::ssize(options) ? options[value] : std::string();
}

}  // namespace Qelv
