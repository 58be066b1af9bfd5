/*
 * Keeps dates as a count of ticks from the first day of year 1, and converts them to and from
 * calendar fields, ISO text and patterns. Calendar work is left to std::chrono, whose days count
 * from 1970, so both directions shift by the same number of days. Constructors and operator+ throw
 * for dates out of range, while changes between UTC and local time clamp to the range instead.
 * ParseIso reads with a Scanner that carries on after a mistake, and judges the result once at the
 * end.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/time/time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int kDaysBefore1970 = 719'162;

chrono::year_month_day CalendarDate(int year, int month, int day) {
    return chrono::year(year) / chrono::month(month) / chrono::day(day);
}

// Needs ticks of 0 or more, as the division rounds towards zero and would put earlier moments on
// the wrong day.
chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kDaysBefore1970));
}

bool IsValid(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The plain ranges come first because chrono's month and day hold just small numbers, and a
    // large int could turn into a valid one. The calendar check then refuses days such as 30
    // February.
    return within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && CalendarDate(year, month, day).ok() &&
           within(hour, 0, 23) && within(minute, 0, 59) && within(second, 0, 59);
}

// For moving between time zones: a date near either end of the range stops at that end, where the
// constructor would throw.
DateTime Shifted(std::int64_t ticks, std::int64_t by, DateKind kind) {
    return DateTime(std::clamp<std::int64_t>(ticks + by, 0, DateTime::kMaxTicks), kind);
}

/// Takes the pieces of a date text from its front, and remembers whether one was missing.
struct Scanner {
    std::string_view rest;
    bool isOk = true;

    // A missing character isn't an error here, so this also serves to test for optional pieces.
    bool Take(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }
    // Fewer digits than asked for clear isOk; further ones stay for the next piece.
    int Digits(int count) {
        int value = 0;
        for (; count > 0 && AtDigit(); --count, rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
        isOk &= count == 0;
        return value;
    }
    int TwoDigitsAfter(char separator) {
        isOk &= Take(separator);
        return Digits(2);
    }
    std::int64_t Fraction() {
        std::int64_t ticks = 0;
        // The first digit counts tenths of a second, the next hundredths. Once the unit has
        // reached 0, further digits are taken but add nothing.
        for (std::int64_t unit = kTicksPerSecond / 10; AtDigit(); unit /= 10) ticks += Digits(1) * unit;
        return ticks;
    }
    // Nothing when no sign follows, which ParseIso must tell apart from an offset of zero.
    std::optional<std::int64_t> Offset() {
        const int sign = Take('+') ? 1 : Take('-') ? -1 : 0;
        if (sign == 0) return std::nullopt;
        // Read in its own statement, because the operands of the sum below may be evaluated in
        // either order.
        const int hours = Digits(2);
        return sign * (hours * kTicksPerHour + TwoDigitsAfter(':') * kTicksPerMinute);
    }
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(seconds) < 4e11)) throw std::out_of_range("time span out of range");
    // Whole seconds and the fraction go separately: a double can't hold centuries to the tick.
    const double whole = std::trunc(seconds);
    // Both parts have the same sign: -1.25 is split into -1 and -0.25.
    return {static_cast<std::int64_t>(whole) * kTicksPerSecond + std::llround((seconds - whole) * kTicksPerSecond)};
}

DateTime::DateTime(std::int64_t ticks, DateKind kind) : m_Ticks(ticks), m_Kind(kind) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("date out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : m_Kind(kind) {
    if (!IsValid(year, month, day, hour, minute, second)) throw std::out_of_range("no such date");
    const std::int64_t days = chrono::sys_days(CalendarDate(year, month, day)).time_since_epoch().count();
    // For 2 January 1970 chrono counts 1 day, which makes 719163 here.
    m_Ticks = (days + kDaysBefore1970) * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
              second * kTicksPerSecond;
}

DateTime DateTime::Clamped(std::int64_t ticks) {
    return Shifted(ticks, 0, DateKind::Unspecified);
}

int DateTime::DaysInMonth(int year, int month) {
    // Day 1 and midnight are valid in any month, so this tests just the year and month.
    if (!IsValid(year, month, 1, 0, 0, 0)) throw std::out_of_range("no such month");
    return static_cast<int>(unsigned((chrono::year(year) / chrono::month(month) / chrono::last).day()));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Scanner in{text};
    // The declarations run from left to right, in the order of the text.
    const int year = in.Digits(4), month = in.TwoDigitsAfter('-'), day = in.TwoDigitsAfter('-');
    const bool hasTime = in.Take('T');
    const int hour = hasTime ? in.Digits(2) : 0;
    const int minute = hasTime ? in.TwoDigitsAfter(':') : 0;
    const int second = hasTime ? in.TwoDigitsAfter(':') : 0;
    const std::int64_t fraction = in.Take('.') ? in.Fraction() : 0;
    const bool isUtc = in.Take('Z');
    const std::optional<std::int64_t> offset = isUtc ? std::nullopt : in.Offset();
    // Must come before the constructor below, which would throw for fields that are no date.
    if (!in.isOk || !in.rest.empty() || !IsValid(year, month, day, hour, minute, second)) return std::nullopt;

    const std::int64_t ticks = DateTime(year, month, day, hour, minute, second).Ticks() + fraction;
    // Taking off the text's offset gives UTC, and adding ours gives local time: 12:00+02:00 is
    // 10:00 UTC, or 05:00 where the local offset is -5 hours.
    if (offset) return Shifted(ticks, Time::UtcOffset().ticks - *offset, DateKind::Local);
    return DateTime(ticks, isUtc ? DateKind::Utc : DateKind::Unspecified);
}

int DateTime::Year() const {
    return int(CalendarDate(m_Ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarDate(m_Ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarDate(m_Ticks).day()));
}
int DateTime::DayOfYear() const {
    // The difference is 0 on 1 January, hence the 1: 1 February is day 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::ToUtc() const {
    // An unspecified date is taken as local here, but as UTC in ToLocal.
    return m_Kind == DateKind::Utc ? *this : Shifted(m_Ticks, -Time::UtcOffset().ticks, DateKind::Utc);
}

DateTime DateTime::ToLocal() const {
    return m_Kind == DateKind::Local ? *this : Shifted(m_Ticks, Time::UtcOffset().ticks, DateKind::Local);
}

std::string DateTime::ToIso() const {
    std::string text = Format("yyyy-MM-ddTHH:mm:ss");
    if (const std::int64_t fraction = m_Ticks % kTicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // ".2500000" becomes ".25". The fraction isn't 0, so a digit always stays behind the
        // point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (m_Kind == DateKind::Utc) return text + "Z";
    if (m_Kind == DateKind::Unspecified) return text;
    const TimeSpan offset = Time::UtcOffset();
    // The sign comes from the ticks, since an offset of minus half an hour has no whole hours to
    // show it.
    return fmt::format("{}{}{:02}:{:02}", text, offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::string DateTime::Format(std::string_view pattern) const {
    // The first match wins, so "yyyy" must stand before "yy", or a four-digit year would come out
    // as two digits twice.
    const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"yy", Year() % 100}, {"MM", Month()},
                                                      {"dd", Day()},    {"HH", Hour()},       {"mm", Minute()},
                                                      {"ss", Second()}};
    std::string text;
    while (!pattern.empty()) {
        const auto* part = std::ranges::find_if(parts, [&](const auto& p) { return pattern.starts_with(p.first); });
        const bool isPart = part != std::end(parts);
        // The name's length is also the width to pad to, so month 3 gives "03". What matches no
        // part, such as a single "M", is copied byte by byte.
        text += isPart ? fmt::format("{:0{}}", part->second, part->first.size()) : std::string(1, pattern[0]);
        pattern.remove_prefix(isPart ? part->first.size() : 1);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Keeps the sum from overflowing. A large negative span can't overflow, as the ticks start at
    // 0 or more, and the constructor refuses the negative result.
    if (span.ticks > kMaxTicks) throw std::out_of_range("date out of range");
    return DateTime(m_Ticks + span.ticks, m_Kind);
}

}  // namespace engine
