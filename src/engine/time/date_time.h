#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
inline constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
inline constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

/// A length of time in ticks of 100 ns. The parts (Days, Hours...) of a negative span are negative.
struct TimeSpan {
    std::int64_t ticks = 0;

    /// These throw when the span doesn't fit.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateKind { Unspecified, Utc, Local };

/// A point on the calendar, in ticks since 00:00 of 1 January of year 1. Anything outside the years 1 to 9999
/// throws. Comparisons and differences look at the ticks alone.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);
    /// For ticks from a save: out of range reads as the nearest date.
    static DateTime Clamped(std::int64_t ticks);
    static DateTime UnixEpoch() { return DateTime(1970, 1, 1, 0, 0, 0, DateKind::Utc); }
    static int DaysInMonth(int year, int month);
    /// "2026-03-10", optionally with a time, a fraction and "Z" or an offset (which gives local time).
    static std::optional<DateTime> ParseIso(std::string_view text);

    std::int64_t Ticks() const { return m_Ticks; }
    DateKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((m_Ticks / kTicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % kTicksPerDay, m_Kind); }
    TimeSpan TimeOfDay() const { return {m_Ticks % kTicksPerDay}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    std::string ToIso() const;
    /// Replaces yyyy, yy, MM, dd, HH, mm and ss; everything else stands as it is.
    std::string Format(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {m_Ticks - other.m_Ticks}; }
    bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

private:
    std::int64_t m_Ticks = 0;
    DateKind m_Kind = DateKind::Unspecified;
};

}  // namespace engine
