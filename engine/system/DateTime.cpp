/*
 * Does calendar arithmetic on a single tick count and converts between UTC, local time and ISO
 * text. Dates become day numbers counted from 1970, and back, through a pair of integer formulas;
 * one constant links that scale to the ticks, whose day 0 is 0001-01-01. An instant, or a text
 * with an offset, is turned into UTC ticks first and then shifted by the system zone, and only the
 * shifted ticks are stored. Writing a local value therefore works its offset out again from the
 * wall-clock time. The private constructor checks nothing, so its callers must have ensured the
 * range.
 */
#include "engine/system/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "engine/system/Clock.h"

namespace engine {
namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks

// Days since 1970-01-01 of a proleptic Gregorian date.
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last:
    // 2024-02-29 is handled as month index 11 of 2023, with March as 0.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. Division truncates toward zero, so negative years are
    // moved down by 399 first to get the floor.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // (153 * index + 2) / 5 is the number of days before a month in a year that starts in March: 0
    // for March, 31 for April, 61 for May.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 0000-03-01 to 1970-01-01.
    return era * 146097 + doe - 719468;
}

// Comes to 306 - 719468 = -719162. Subtracting it turns a day number into days since tick 0, and
// 719162 days of ticks are exactly kUnixEpochTicks.
constexpr int64_t kDaysTo0001 = DaysFromCivil(1, 1, 1);

struct Civil {
    int year, month, day;
};

// The inverse of DaysFromCivil, using the same eras and the same years starting in March.
constexpr Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days so that dividing by 365 cannot run into the next year. On the last
    // day of an era, 146096, it gives (146096 - 100 + 4 - 1) / 365 = 399, where a plain division
    // would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month index from the day of the year: day 30 gives 152 / 153 = 0 (March), day 31 gives 157 /
    // 153 = 1 (April).
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The month test must stay ahead of DaysInMonth, which uses the month as an array index. A leap
// second (60) is refused.
bool ValidParts(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int64_t TicksFromParts(int year, int month, int day, int hour, int minute, int second) {
    const int64_t days = DaysFromCivil(year, month, day) - kDaysTo0001;
    return days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
           second * TimeSpan::TicksPerSecond;
}

// Rounds down where "/" rounds toward zero: one tick before 1970 belongs to second -1, not to
// second 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool InRange(int64_t ticks) { return ticks >= 0 && ticks <= DateTime::MaxTicks; }

// Seconds east of UTC of the local zone at a UTC instant (seconds since 1970).
long OffsetAtUtc(int64_t unixSeconds) {
    tzset();  // follow TZ changes (localtime_r alone may not re-read it)
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // An instant the C library cannot convert is treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

// Seconds east of UTC of the local zone at a local wall-clock time.
long OffsetForLocal(int64_t localTicks) {
    // The instant is local - offset, and the offset depends on the instant: settle it in two steps
    // (exact outside the hour around a clock change, where either offset is a fair answer).
    const int64_t localSeconds = FloorDiv(localTicks - kUnixEpochTicks, TimeSpan::TicksPerSecond);
    // Reads the wall clock as if it were UTC for a first offset, then asks again at the instant
    // that offset gives.
    const long guess = OffsetAtUtc(localSeconds);
    const long second = OffsetAtUtc(localSeconds - guess);
    if (second == guess) return guess;
    // Takes the second offset only if it holds at the instant it leads to. Say a zone goes from +1
    // to +2 at 01:00 UTC: for local 01:30 the guess is +2, the second offset (at 23:30 UTC) is +1,
    // and 00:30 UTC confirms +1.
    return OffsetAtUtc(localSeconds - second) == second ? second : guess;
}

// UTC ticks to local ticks; nothing when the result leaves the range.
std::optional<int64_t> UtcToLocalTicks(int64_t utcTicks) {
    if (!InRange(utcTicks)) return std::nullopt;
    const int64_t unixSeconds = FloorDiv(utcTicks - kUnixEpochTicks, TimeSpan::TicksPerSecond);
    const int64_t local = utcTicks + static_cast<int64_t>(OffsetAtUtc(unixSeconds)) * TimeSpan::TicksPerSecond;
    if (!InRange(local)) return std::nullopt;
    return local;
}

// Accepts digits only, with no sign or blank, and leaves `out` alone on failure.
bool ReadDigits(std::string_view s, std::size_t at, std::size_t count, int& out) {
    if (at + count > s.size()) return false;
    int v = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = s[at + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

}  // namespace

// Halves round away from zero, so negative spans mirror positive ones.
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(static_cast<int64_t>(std::llround(seconds * static_cast<double>(TicksPerSecond))));
}

TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan(static_cast<int64_t>(std::llround(days * static_cast<double>(TicksPerDay))));
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (!InRange(ticks)) throw std::out_of_range("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    if (!ValidParts(year, month, day, hour, minute, second)) throw std::out_of_range("DateTime: invalid date or time");
    ticks_ = TicksFromParts(year, month, day, hour, minute, second);
}

DateTime DateTime::Now() { return FromSystemTime(Clock::Get().WallNow()); }

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point instant) {
    using Ticks100ns = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    // The system clock may be finer than a tick. Floor drops the excess downwards before 1970 too,
    // where a cast would round up.
    const int64_t unixTicks = std::chrono::floor<Ticks100ns>(instant.time_since_epoch()).count();
    auto local = UtcToLocalTicks(kUnixEpochTicks + unixTicks);
    if (!local) throw std::out_of_range("DateTime: instant out of range");
    return DateTime(*local, DateTimeKind::Local, 0);
}

int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay + kDaysTo0001).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay + kDaysTo0001).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay + kDaysTo0001).day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, 0); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

// Moves the wall clock by the span without asking the zone: a day added across a clock change
// keeps the time of day, and ToIsoString then finds the new offset.
DateTime DateTime::Add(TimeSpan span) const {
    const int64_t t = ticks_ + span.Ticks();
    if ((span.Ticks() > 0 && t < ticks_) || !InRange(t)) throw std::out_of_range("DateTime: result out of range");
    return DateTime(t, kind_, 0);
}

std::string DateTime::ToIsoString() const {
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay + kDaysTo0001);
    char buffer[48];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", c.year, c.month, c.day, Hour(),
                          Minute(), Second(), static_cast<int>(ticks_ % TimeSpan::TicksPerSecond));
    std::string text(buffer, static_cast<std::size_t>(n));
    if (kind_ == DateTimeKind::Local) {
        long offset = OffsetForLocal(ticks_);
        const char sign = offset < 0 ? '-' : '+';
        // With the sign taken off, -12600 seconds split into 3 and 30 and print as "-03:30".
        if (offset < 0) offset = -offset;
        n = std::snprintf(buffer, sizeof buffer, "%c%02ld:%02ld", sign, offset / 3600, offset / 60 % 60);
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view s) {
    int year, month, day, hour, minute, second;
    // The length test must come before the first s[...]; 19 is the length of
    // "YYYY-MM-DDThh:mm:ss".
    if (!ReadDigits(s, 0, 4, year) || s.size() < 19 || s[4] != '-' || !ReadDigits(s, 5, 2, month) || s[7] != '-' ||
        !ReadDigits(s, 8, 2, day) || s[10] != 'T' || !ReadDigits(s, 11, 2, hour) || s[13] != ':' ||
        !ReadDigits(s, 14, 2, minute) || s[16] != ':' || !ReadDigits(s, 17, 2, second)) {
        return std::nullopt;
    }
    if (!ValidParts(year, month, day, hour, minute, second)) return std::nullopt;
    int64_t ticks = TicksFromParts(year, month, day, hour, minute, second);

    std::size_t at = 19;
    if (at < s.size() && s[at] == '.') {
        ++at;
        int64_t fraction = 0;
        std::size_t digits = 0;
        while (at < s.size() && s[at] >= '0' && s[at] <= '9') {
            // An eighth digit is refused, not rounded, since a tick is the seventh.
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (s[at] - '0');
            ++at;
        }
        if (digits == 0) return std::nullopt;
        // Scales short fractions to ticks: ".5" becomes 5'000'000, half a second.
        for (std::size_t i = digits; i < 7; ++i) fraction *= 10;
        ticks += fraction;
    }

    // Without an offset the parts are kept as written and no zone is applied.
    if (at == s.size()) return DateTime(ticks, DateTimeKind::Unspecified, 0);

    int64_t offsetSeconds = 0;
    if (s[at] == 'Z') {
        ++at;
    } else if (s[at] == '+' || s[at] == '-') {
        int oh, om;
        if (!ReadDigits(s, at + 1, 2, oh) || at + 3 >= s.size() || s[at + 3] != ':' || !ReadDigits(s, at + 4, 2, om) ||
            oh > 14 || om > 59) {
            return std::nullopt;
        }
        offsetSeconds = (oh * 3600 + om * 60) * (s[at] == '-' ? -1 : 1);
        at += 6;
    } else {
        return std::nullopt;
    }
    if (at != s.size()) return std::nullopt;

    // UTC is the written time minus its offset: 08:30 at "+08:00" is 00:30 UTC. Near either end of
    // the calendar this or the local shift can leave the range, and then nothing is returned.
    auto local = UtcToLocalTicks(ticks - offsetSeconds * TimeSpan::TicksPerSecond);
    if (!local) return std::nullopt;
    return DateTime(*local, DateTimeKind::Local, 0);
}

}  // namespace engine
