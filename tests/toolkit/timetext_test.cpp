// Date and time texts for given moments, and for the clock.
#include <gtest/gtest.h>

#include <string>

#include "fresh_process.h"
#include "toolkit.h"

namespace {

// Tests how kt_TimeTextOf renders a given SYSTEMTIME and how kt_TimeText renders the local clock,
// for each keyword and separator. Moment builds fixed inputs, and two constants give one moment
// with every field below ten and one with every field ten or over. That lets the two-digit padding
// be seen both ways. The result is a buffer kept from call to call, so an unknown keyword hands
// back whatever text the previous call built. Tests that check that behaviour depend on which
// calls ran before them in the process.
SYSTEMTIME Moment(int year, int month, int dayOfWeek, int day, int hour, int minute, int second,
                  int millisecond) {
    SYSTEMTIME t;
    t.wYear = (WORD)year;
    t.wMonth = (WORD)month;
    // The day of the week is stored as given and never checked against the date; in SYSTEMTIME, 0
    // is Sunday and 2 is Tuesday.
    t.wDayOfWeek = (WORD)dayOfWeek;
    t.wDay = (WORD)day;
    t.wHour = (WORD)hour;
    t.wMinute = (WORD)minute;
    t.wSecond = (WORD)second;
    t.wMilliseconds = (WORD)millisecond;
    return t;
}

// Tuesday 12 February 2008, 09:05:03.007: every field under 10 but the year.
const SYSTEMTIME kTuesday = Moment(2008, 2, 2, 12, 9, 5, 3, 7);
// Sunday 29 November 2009, 23:45:59.050: every field 10 or over.
const SYSTEMTIME kSunday = Moment(2009, 11, 0, 29, 23, 45, 59, 50);

// The text is kept from call to call, and nothing resets it: only a process
// in which no other test has built one shows it empty.
TEST(TimeText, UnknownKeywordBeforeAnyCallIsEmpty) {
    // In a shared process an earlier test may already have filled the buffer, so the check is
    // skipped there.
    if (!InFreshProcess()) return;
    EXPECT_STREQ(kt_TimeTextOf(&kTuesday, "WEEK", "-"), "");
}

struct TimeCase {
    const SYSTEMTIME *moment;
    const char *keyword, *separator, *expected;
};

class TimeTexts : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeTexts, FollowTheKeyword) {
    const TimeCase &c = GetParam();
    EXPECT_STREQ(kt_TimeTextOf(c.moment, c.keyword, c.separator), c.expected);
}

// Single-field keywords put the separator in front of the value ("Y2008"); the two composite ones
// put it between fields. A null separator behaves like an empty one.
INSTANTIATE_TEST_SUITE_P(
    Keywords, TimeTexts,
    ::testing::Values(
        TimeCase{&kTuesday, "YY_MM_DD", "-", "2008-02-12"},
        TimeCase{&kTuesday, "HH_MM_SS", ":", "09:05:03"},
        TimeCase{&kTuesday, "YEAR", "Y", "Y2008"}, TimeCase{&kTuesday, "MONTH", "", "02"},
        TimeCase{&kTuesday, "DAY_OF_WEEK", "", "02"}, TimeCase{&kTuesday, "DAY", "d", "d12"},
        TimeCase{&kTuesday, "HOUR", "h=", "h=09"}, TimeCase{&kTuesday, "MINUTE", "", "05"},
        TimeCase{&kTuesday, "SECOND", "", "03"}, TimeCase{&kTuesday, "MILLISEC", "", "07"},
        TimeCase{&kSunday, "YY_MM_DD", "", "20091129"},
        TimeCase{&kSunday, "HH_MM_SS", " : ", "23 : 45 : 59"},
        TimeCase{&kSunday, "YEAR", "", "2009"}, TimeCase{&kSunday, "MONTH", "m", "m11"},
        TimeCase{&kSunday, "DAY_OF_WEEK", "w", "w00"}, TimeCase{&kSunday, "DAY", "", "29"},
        TimeCase{&kSunday, "HOUR", "", "23"}, TimeCase{&kSunday, "MINUTE", "", "45"},
        TimeCase{&kSunday, "SECOND", "", "59"}, TimeCase{&kSunday, "MILLISEC", "ms", "ms50"},
        TimeCase{&kSunday, "YEAR", nullptr, "2009"}),
    [](const ::testing::TestParamInfo<TimeCase> &info) {
        // Keywords repeat across the two moments, so the index is appended to keep each test name
        // unique.
        return std::string(info.param.keyword) + "_" + std::to_string(info.index);
    });

TEST(TimeText, MillisecondsGetAZeroUnderTenOnly) {
    struct {
        int ms;
        const char *expected;
    } cases[] = {{0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {50, "50"}, {99, "99"}, {100, "100"},
                 {999, "999"}};
    for (const auto &c : cases) {
        SYSTEMTIME t = kTuesday;
        t.wMilliseconds = (WORD)c.ms;
        // Only values below 10 get a leading zero: 7 gives "07", while 100 and 999 keep all three
        // digits.
        EXPECT_STREQ(kt_TimeTextOf(&t, "MILLISEC", ""), c.expected) << c.ms;
    }
}

TEST(TimeText, EarlyYearsAreWrittenAsTheyAre) {
    SYSTEMTIME t = Moment(987, 1, 1, 1, 0, 0, 0, 0);
    // The year is not padded: 987 gives "987", while month and day still get two digits.
    EXPECT_STREQ(kt_TimeTextOf(&t, "YY_MM_DD", "/"), "987/01/01");
    EXPECT_STREQ(kt_TimeTextOf(&t, "HH_MM_SS", ":"), "00:00:00");
}

TEST(TimeText, UnknownKeywordReturnsThePreviousText) {
    char *built = kt_TimeTextOf(&kTuesday, "YY_MM_DD", "-");
    const char *unknown[] = {"yy_mm_dd", "YEARS", "", "MILLISECOND"};
    for (const char *k : unknown) {
        // The same pointer comes back, and its text is the Tuesday date built above; the Sunday
        // moment is ignored. Keyword matching is case-sensitive, so "yy_mm_dd" is unknown.
        EXPECT_EQ(kt_TimeTextOf(&kSunday, k, "+"), built) << k;
        EXPECT_STREQ(built, "2008-02-12") << k;
    }
    EXPECT_STREQ(kt_TimeTextOf(&kSunday, nullptr, "+"), "2008-02-12");
    // The clock variant shares the same buffer and falls back to the same previous text.
    EXPECT_STREQ(kt_TimeText("NO_SUCH", ""), "2008-02-12");
}

TEST(TimeText, LongSeparatorIsCutToTheBuffer) {
    std::string prefix(2 * KT_TIME_TEXT_MAX, 'p');
    std::string text = kt_TimeTextOf(&kTuesday, "YEAR", prefix.c_str());
    // The separator alone overflows the buffer, so the text is the first KT_TIME_TEXT_MAX - 1
    // separator characters and the year is cut off.
    EXPECT_EQ(text, prefix.substr(0, KT_TIME_TEXT_MAX - 1));
    std::string separator(KT_TIME_TEXT_MAX / 2 - 2, 's');
    text = kt_TimeTextOf(&kTuesday, "YY_MM_DD", separator.c_str());
    // Two separators of MAX/2 - 2 characters plus eight digits make MAX + 4 characters, so the end
    // of "12" is cut.
    EXPECT_EQ(text, ("2008" + separator + "02" + separator + "12").substr(0, KT_TIME_TEXT_MAX - 1));
}

TEST(TimeText, ClockGivesTheLocalTime) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        SYSTEMTIME before, after;
        GetLocalTime(&before);
        std::string date = kt_TimeText("YY_MM_DD", "-");
        std::string year = kt_TimeText("YEAR", "");
        GetLocalTime(&after);
        // A day change between the two clock reads would make the comparison ambiguous, so that
        // attempt is retried, up to three times.
        if (before.wDay != after.wDay) continue;  // midnight passed in between
        EXPECT_EQ(date, kt_TimeTextOf(&before, "YY_MM_DD", "-"));
        EXPECT_EQ(year, kt_TimeTextOf(&before, "YEAR", ""));
        return;
    }
}

}  // namespace
