#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/records/record.h"
#include "engine/time/date_time.h"

namespace Qelv {

/// Units of time, the largest first.
enum class TimeSuffix { d, h, m, s };

/// Short texts for large numbers, money and durations. None of them follows the locale.
struct NumberFormatter {
    /// While set, MinifyFormat writes scientific notation.
    static bool& DebugNumberFormat();

    /// To this many significant digits. Zero and negative numbers stay as they are.
    static double Round(double d, int digits);
    /// "1.23M": the suffixes are K, M, B, T and then aa to cz.
    static std::string Minify(double num);
    /// Minify of three significant digits.
    static std::string MinifyFormat(double num);
    /// Whole numbers only: "99999", "100K", "10M", "10B", "1aa".
    static std::string FormatMoney(std::int64_t num, bool isFullFormat = false);
    /// "4.99" for 5.
    static std::string FormatPriceText(int num);
    static std::string MinifySuperCashValue(double num);
    static std::string MinifyIncomeFactor(double num);
    static std::string ToInvariantCultureString(double num);
    static std::string DebugNumberFormation(double num);

    static std::int64_t SecondsToMinutes(std::int64_t seconds) { return seconds / 60; }
    static std::int64_t SecondsToHours(std::int64_t seconds) { return seconds / 3600; }
    /// The two largest units: "2d 5h".
    static std::string ConvertTimeToDayHoursMinuteSeconds(engine::TimeSpan time);
    /// "27:05:09"
    static std::string ConvertTimeToHoursMinuteSeconds(engine::TimeSpan time);
    static std::vector<TimeSuffix> GetNeededSuffixesOrdered(engine::TimeSpan timeSpan, int MaxSuffixCount,
                                                            TimeSuffix MaxSuffix);
    /// "1h 2m ", with the blank at its end.
    static std::string FormatTimeString(double totalSeconds, bool getFull = false);

    static bool InRange(double value, double minimum, double maximum) { return minimum <= value && value <= maximum; }
    template <class T>
    static std::string JsonSerialize(const T& obj) {
        return engine::ToJson(obj);
    }
};

}  // namespace Qelv
