/*
 * Turns numbers, money and durations into short texts. Minify picks a suffix by powers of a
 * thousand and is shared by MinifyFormat and MinifySuperCashValue, while FormatMoney has its own
 * steps in whole numbers. GetNeededSuffixesOrdered and FormatTimeString walk the same table of
 * units from days down to seconds, and rely on that order to keep the largest ones.
 */
#include "ui/text/number_formatter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/run_local.h"

namespace Qelv {
namespace {

// Four single letters and 78 pairs: the last index, 81, gives pair 77, which is row 2, column 25,
// so cz.
constexpr int kSuffixCount = 82;
constexpr std::string_view ALPHABET_STR = "abcdefghijklmnopqrstuvwxyz";

/// The suffix for 1000 to the power `index` + 1.
std::string Suffix(int index) {
    constexpr std::string_view kShort = "KMBT";
    if (index < std::ssize(kShort)) return {kShort[index]};
    // Pairs count like two digits in base 26: index 4 is pair 0, aa, and index 30 is pair 26, ba.
    const size_t pair = index - kShort.size();
    return {ALPHABET_STR[pair / ALPHABET_STR.size()], ALPHABET_STR[pair % ALPHABET_STR.size()]};
}

/// With at most this many decimals, and no zeros at the end.
std::string Trimmed(double number, int decimals) {
    const double unit = std::pow(10.0, decimals);
    std::string text = fmt::format("{:.{}f}", std::round(number * unit) / unit, decimals);
    // Needs at least one decimal, or the zeros taken off would be those of the whole number. 1.50
    // becomes 1.5, and 2.00 becomes 2 once the point is gone too.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

// A unit's length in ticks, and the part of a span left for it after the larger units: 27 hours
// have a part of 1 in days and 3 in hours.
struct Unit {
    TimeSuffix suffix;
    char letter;
    std::int64_t ticks;
    int part;
};

std::array<Unit, 4> UnitsOf(engine::TimeSpan span) {
    return {{{TimeSuffix::d, 'd', engine::kTicksPerDay, span.Days()},
             {TimeSuffix::h, 'h', engine::kTicksPerHour, span.Hours()},
             {TimeSuffix::m, 'm', engine::kTicksPerMinute, span.Minutes()},
             {TimeSuffix::s, 's', engine::kTicksPerSecond, span.Seconds()}}};
}

}  // namespace

// The local type keeps this flag apart from whatever else is asked of RunLocal.
bool& NumberFormatter::DebugNumberFormat() {
    struct Switch {
        bool isOn = false;
    };
    return engine::RunLocal<Switch>().isOn;
}

double NumberFormatter::Round(double d, int digits) {
    // The logarithm below has no finite value for these.
    if (d <= 0) return d;
    const int exponent = engine::FloorToInt(std::log10(d)) + 1 - digits;
    // The power is 1 or more, and small numbers are divided by it at the end, because a fraction
    // such as 0.0001 has no exact double. With three digits, 1234 has exponent 1 and gives 1230;
    // 0.01234 has exponent -4 and gives 0.0123.
    const double unit = std::pow(10.0, std::abs(exponent));
    return exponent >= 0 ? std::nearbyint(d / unit) * unit : std::nearbyint(d * unit) / unit;
}

std::string NumberFormatter::Minify(double num) {
    // The largest factor that fits wins: 1234567 passes over a billion, is divided by a million
    // and reads 1.23M.
    for (int index = kSuffixCount - 1; index >= 0; --index) {
        const double factor = std::pow(10.0, 3 * (index + 1));
        if (factor <= num) return Trimmed(num / factor, 2) + Suffix(index);
    }
    // Numbers below 1000 end here, negative ones included, and get no suffix.
    return ToInvariantCultureString(num);
}

std::string NumberFormatter::MinifyFormat(double num) {
    // Rounding comes before the choice of suffix, so 999999 becomes 1000000 and reads 1M.
    const double rounded = Round(num, 3);
    return DebugNumberFormat() ? DebugNumberFormation(rounded) : Minify(rounded);
}

std::string NumberFormatter::FormatMoney(std::int64_t num, bool isFullFormat) {
    struct Step {
        std::int64_t from, divisor;
        const char* suffix;
    };
    // The largest product used below, 10 to the power 18, still fits in a signed 64-bit integer.
    constexpr std::int64_t kThousand = 1000, kMillion = 1'000'000, kBillion = 1'000'000'000;
    // Billions start at the least number that reads as ten billion in single precision.
    constexpr Step kSteps[] = {
        {kBillion * kBillion, kBillion * kBillion, "cc"},
        {kBillion * kMillion, kBillion * kMillion, "bb"},
        {kBillion * kThousand, kBillion * kThousand, "aa"},
        {10 * kBillion - 511, kBillion, "B"},
        {10 * kMillion, kMillion, "M"},
        {100 * kThousand, kThousand, "K"},
    };
    // The steps must run from the largest down, as the first match returns. Integer division drops
    // the rest, so 129999 reads 129K.
    for (const Step& step : kSteps) {
        if (!isFullFormat && num >= step.from) return fmt::format("{}{}", num / step.divisor, step.suffix);
    }
    return std::to_string(num);
}

std::string NumberFormatter::FormatPriceText(int num) {
    // Seven significant digits hide the small error of the float, which can't hold 4.99 exactly.
    return fmt::format("{:.7g}", static_cast<float>(num) - 0.01f);
}

std::string NumberFormatter::MinifySuperCashValue(double num) {
    const double whole = std::floor(num);
    if (whole > 1'000'000) return Minify(whole);
    // Up to a million, a blank sets off the last three digits: 12345.9 reads 12 345.
    std::string digits = fmt::format("{:.0f}", whole);
    return whole >= 1000 ? digits.insert(digits.size() - 3, " ") : digits;
}

std::string NumberFormatter::MinifyIncomeFactor(double num) {
    return Trimmed(num, 1);
}

std::string NumberFormatter::ToInvariantCultureString(double num) {
    return fmt::format("{:.15G}", num);
}

std::string NumberFormatter::DebugNumberFormation(double num) {
    // 1230000 first reads 1.2E+06; an E four places from the end means a two-digit exponent, and
    // the added zero makes it 1.2E+006.
    std::string text = fmt::format("{:.1E}", num);
    // The exponent has three digits.
    if (text.size() > 4 && text[text.size() - 4] == 'E') text.insert(text.size() - 2, "0");
    return text;
}

std::string NumberFormatter::ConvertTimeToDayHoursMinuteSeconds(engine::TimeSpan time) {
    // The second unit is written even when it is zero: two full days read 2d 0h.
    if (time.Days() > 0) return fmt::format("{}d {}h", time.Days(), time.Hours());
    if (time.Hours() > 0) return fmt::format("{}h {}m", time.Hours(), time.Minutes());
    return fmt::format("{}m {}s", time.Minutes(), time.Seconds());
}

std::string NumberFormatter::ConvertTimeToHoursMinuteSeconds(engine::TimeSpan time) {
    // Total hours, so days are folded in and the field grows past two digits when it has to.
    return fmt::format("{:02}:{:02}:{:02}", engine::FloorToInt(time.TotalHours()), time.Minutes(), time.Seconds());
}

std::vector<TimeSuffix> NumberFormatter::GetNeededSuffixesOrdered(engine::TimeSpan timeSpan, int MaxSuffixCount,
                                                                  TimeSuffix MaxSuffix) {
    std::vector<TimeSuffix> suffixes;
    for (const Unit& unit : UnitsOf(timeSpan)) {
        // The largest unit allowed also counts when its part is zero but the span is long enough:
        // 24 hours with h as the maximum have an hour part of 0, yet need h. A unit is allowed
        // when its enum value is not below MaxSuffix, since larger units come first.
        const bool isNeeded = unit.part > 0 || (unit.suffix == MaxSuffix && timeSpan.ticks >= unit.ticks);
        if (isNeeded && unit.suffix >= MaxSuffix && std::ssize(suffixes) < MaxSuffixCount) {
            suffixes.push_back(unit.suffix);
        }
    }
    // A zero span still gives one unit to show.
    if (suffixes.empty() && timeSpan.Seconds() == 0) suffixes.push_back(TimeSuffix::s);
    return suffixes;
}

std::string NumberFormatter::FormatTimeString(double totalSeconds, bool getFull) {
    std::string text;
    int count = 0;
    for (const Unit& unit : UnitsOf(engine::TimeSpan::FromSeconds(std::trunc(totalSeconds)))) {
        // The count rises only for units above zero, so the limit keeps the two largest of those:
        // 86405 seconds read 1d 5s.
        if (unit.part > 0 && (getFull || count++ < 2)) text += fmt::format("{}{} ", unit.part, unit.letter);
    }
    return text.empty() ? "0s" : text;
}

}  // namespace Qelv
