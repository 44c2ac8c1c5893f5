/*
 * Checks how DateTime reads, writes and converts times under different process time zones, then
 * its calendar arithmetic, and finally the insertion order of OrderedMap. A test that depends on
 * the zone first creates a ScopedTimeZone, because conversion follows the TZ variable of the whole
 * process. Current time comes from a ManualClock installed through ScopedClock, so the expected
 * strings are exact. Ticks are units of 100 nanoseconds, which is why seven decimals are written.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/system/Clock.h"
#include "engine/system/DateTime.h"

using namespace engine;

namespace {

// Sets the process time zone for one test and restores it afterwards.
class ScopedTimeZone {
public:
    // The old value is copied into a string before setenv, which may invalidate the pointer that
    // getenv returned. Without tzset the C library could go on using the earlier zone.
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        // An absent TZ differs from an empty one, so a variable that was not set before is removed
        // rather than set to "".
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the environment a second time, possibly after another scope had changed
    // it.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

// Builds a UTC instant from calendar parts plus ticks, independent of the process zone. For
// example, 1234567 ticks become 123456700 nanoseconds, the fraction .1234567.
std::chrono::system_clock::time_point Utc(int y, int mo, int d, int h, int mi, int s, int ticks = 0) {
    using namespace std::chrono;
    auto days = sys_days(year_month_day(year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))));
    // The sum is in nanoseconds; the cast brings it to the clock's own duration, which may be
    // coarser on some platforms.
    return time_point_cast<system_clock::duration>(days + hours(h) + minutes(mi) + seconds(s) +
                                                   nanoseconds(int64_t{ticks} * 100));
}

TEST(DateTime, MinimumIsWrittenWithoutOffset) {
    // A zone with a non-zero offset is chosen on purpose: the minimum must not be shifted by eight
    // hours or gain a suffix.
    ScopedTimeZone tz("Asia/Shanghai");
    EXPECT_EQ(DateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime().Ticks(), 0);
    auto read = DateTime::ParseIso("0001-01-01T00:00:00.0000000");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, DateTime::MinValue());
    EXPECT_EQ(read->Kind(), DateTimeKind::Unspecified);
}

TEST(DateTime, ClockTimesAreLocalAndCarryTheOffset) {
    ManualClock clock;
    ScopedClock scoped(clock);
    // Half past midnight in UTC lies on the previous day in New York, so the cases cover a change
    // of date as well as of hour.
    clock.SetWall(Utc(2024, 5, 1, 0, 30, 0, 1234567));
    struct Case {
        const char* zone;
        const char* text;
    };
    const Case cases[] = {
        {"Asia/Shanghai", "2024-05-01T08:30:00.1234567+08:00"},
        {"UTC", "2024-05-01T00:30:00.1234567+00:00"},
        {"America/New_York", "2024-04-30T20:30:00.1234567-04:00"},  // summer time
        {"Asia/Kolkata", "2024-05-01T06:00:00.1234567+05:30"},
        {"CST-8", "2024-05-01T08:30:00.1234567+08:00"},  // POSIX rule, no zone files
    };
    for (const Case& c : cases) {
        // The zone changes inside the loop while the clock's instant stays the same, so
        // differences in the text come from the zone alone.
        ScopedTimeZone tz(c.zone);
        DateTime now = DateTime::Now();
        EXPECT_EQ(now.Kind(), DateTimeKind::Local);
        EXPECT_EQ(now.ToIsoString(), c.text) << c.zone;
        auto back = DateTime::ParseIso(c.text);
        ASSERT_TRUE(back) << c.text;
        // Tick equality holds because the text is read back in the zone that wrote it; the ticks
        // count local time.
        EXPECT_EQ(back->Ticks(), now.Ticks()) << c.zone;
        EXPECT_EQ(back->ToIsoString(), c.text);
    }
    // The same zone in January has standard time, so 12:00 UTC becomes 07:00 with -05:00 rather
    // than -04:00.
    ScopedTimeZone winter("America/New_York");
    clock.SetWall(Utc(2024, 1, 15, 12, 0, 0));
    EXPECT_EQ(DateTime::Now().ToIsoString(), "2024-01-15T07:00:00.0000000-05:00");
}

TEST(DateTime, OffsetsAreConvertedToLocalTimeOnReading) {
    ScopedTimeZone tz("America/New_York");
    struct Case {
        const char* text;
        const char* local;
    };
    // The offset is removed first and the local one applied next: 03:00:00.5 at -02:30 is
    // 05:30:00.5 UTC, which is 00:30:00.5 at -05:00. The last two rows sit on both sides of 07:00
    // UTC, when New York moves to summer time.
    const Case cases[] = {
        {"2024-05-01T08:30:00.1234567+08:00", "2024-04-30T20:30:00.1234567-04:00"},
        {"2024-05-01T00:30:00Z", "2024-04-30T20:30:00.0000000-04:00"},
        {"2024-01-01T03:00:00.5-02:30", "2024-01-01T00:30:00.5000000-05:00"},
        {"2024-03-10T12:00:00+00:00", "2024-03-10T08:00:00.0000000-04:00"},  // after the spring change
        {"2024-03-10T06:59:59+00:00", "2024-03-10T01:59:59.0000000-05:00"},  // just before it
    };
    for (const Case& c : cases) {
        auto read = DateTime::ParseIso(c.text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(read->Kind(), DateTimeKind::Local);
        EXPECT_EQ(read->ToIsoString(), c.local) << c.text;
    }
}

TEST(DateTime, BadTextIsRefused) {
    ScopedTimeZone tz("Asia/Shanghai");
    // The rows cover missing parts, fields out of range, days absent from the month, a fraction of
    // no digits or more than seven, incomplete offsets and trailing characters.
    const char* bad[] = {
        "",
        "2024-05-01",
        "2024-05-01 08:30:00",
        "2024-13-01T00:00:00",
        "2023-02-29T00:00:00",
        "2024-04-31T00:00:00",
        "2024-05-01T24:00:00",
        "2024-05-01T08:60:00",
        "2024-05-01T08:30:00.",
        "2024-05-01T08:30:00.12345678",
        "2024-05-01T08:30:00+8:00",
        "2024-05-01T08:30:00+08:00x",
        "2024-05-01T08:30:00+0800",
        "2024-05-01T08:30:00Zz",
        "0000-12-31T00:00:00",
        "0001-01-01T00:00:00.0000000+08:00",  // before the minimum once converted
        "+024-05-01T08:30:00",
    };
    for (const char* text : bad) EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    // Counterpart of the refused 2023-02-29: the day exists in a leap year, and seven nines are
    // kept without rounding up.
    auto leap = DateTime::ParseIso("2024-02-29T23:59:59.9999999");
    ASSERT_TRUE(leap);
    EXPECT_EQ(leap->ToIsoString(), "2024-02-29T23:59:59.9999999");
    auto last = DateTime::ParseIso("9999-12-31T23:59:59.9999999");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, CalendarPartsAndArithmetic) {
    DateTime t(2024, 2, 28, 23, 59, 30);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 28);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 30);
    // Days count from Sunday as 0, so Wednesday is 3 and the first day of year 1, a Monday, is 1.
    EXPECT_EQ(t.DayOfWeek(), 3);  // a Wednesday
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), 1);
    EXPECT_EQ(t.AddDays(1).ToIsoString(), "2024-02-29T23:59:30.0000000");
    // Date() drops the time of day: 02-29 23:59:30 becomes 02-29 00:00:00, and a day and a second
    // later it is 03-01 00:00:01.
    EXPECT_EQ(t.AddDays(1).Date().AddDays(1).AddSeconds(1).ToIsoString(), "2024-03-01T00:00:01.0000000");
    // Fractional seconds are kept while the carry runs through minute, hour and day.
    EXPECT_EQ(t.AddSeconds(30.5).ToIsoString(), "2024-02-29T00:00:00.5000000");
    EXPECT_EQ(t.TimeOfDay().TotalSeconds(), 23 * 3600 + 59 * 60 + 30);
    EXPECT_DOUBLE_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29.0);
    EXPECT_LT(DateTime(2024, 3, 1), DateTime(2024, 3, 2));
    EXPECT_EQ(DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Local), DateTime(2024, 3, 1));  // kind is not compared
    // Constructor and arithmetic throw when the result is not a valid date, whereas ParseIso
    // reports bad text with an empty result.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks).AddSeconds(1), std::out_of_range);
}

TEST(OrderedMap, KeepsInsertionOrder) {
    OrderedMap<uint32_t, int> m;
    m.Set(30, 1);
    m.Set(10, 2);
    // Indexing an absent key inserts it at the end, just as Set does.
    m[20] = 3;
    m.Set(30, 4);                 // assigned in place
    EXPECT_FALSE(m.Add(10, 99));  // present: unchanged
    EXPECT_TRUE(m.Add(5, 5));
    auto keys = [](const OrderedMap<uint32_t, int>& map) {
        std::vector<std::pair<uint32_t, int>> out;
        for (const auto& [k, v] : map) out.emplace_back(k, v);
        return out;
    };
    using V = std::vector<std::pair<uint32_t, int>>;
    EXPECT_EQ(keys(m), (V{{30, 4}, {10, 2}, {20, 3}, {5, 5}}));
    EXPECT_TRUE(m.Remove(10));
    EXPECT_FALSE(m.Remove(10));
    EXPECT_EQ(keys(m), (V{{30, 4}, {20, 3}, {5, 5}}));
    m.Set(10, 6);  // a removed key comes back at the end
    // Removal gives up the old position, unlike assignment to a present key, which leaves 30 in
    // front.
    EXPECT_EQ(keys(m), (V{{30, 4}, {20, 3}, {5, 5}, {10, 6}}));
    ASSERT_NE(m.TryGetValue(20), nullptr);
    EXPECT_EQ(*m.TryGetValue(20), 3);
    EXPECT_EQ(m.TryGetValue(99), nullptr);
    EXPECT_EQ(m.Count(), 4u);

    OrderedMap<uint32_t, int> copy = m;
    copy[30] = 0;
    copy.Remove(20);
    EXPECT_EQ(*m.TryGetValue(30), 4);  // the copy is independent, and its index is its own
    EXPECT_TRUE(m.ContainsKey(20));
    EXPECT_EQ(keys(copy), (V{{30, 0}, {5, 5}, {10, 6}}));
    OrderedMap<uint32_t, int> moved = std::move(copy);
    // Removing from the moved map shows that its key lookup still matches its entries after the
    // move.
    EXPECT_TRUE(moved.Remove(5));
    EXPECT_EQ(keys(moved), (V{{30, 0}, {10, 6}}));

    EXPECT_EQ((OrderedMap<uint32_t, int>{{1, 1}, {2, 2}}), (OrderedMap<uint32_t, int>{{1, 1}, {2, 2}}));
    // Equality takes order into account: the same pairs in another order are unequal.
    EXPECT_FALSE((OrderedMap<uint32_t, int>{{1, 1}, {2, 2}}) == (OrderedMap<uint32_t, int>{{2, 2}, {1, 1}}));
    m.Clear();
    EXPECT_TRUE(m.Empty());
}

}  // namespace
