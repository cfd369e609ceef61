/*
 * Checks how a time becomes a four-digit face with a colon or a point, both for the match clock
 * (second argument true) and for other displays. Render turns a face into text so the expected
 * values read like the display. The last test covers the floored division in modCount.
 */
#include "clockface.h"
#include "modcount.h"

#include <gtest/gtest.h>

using Tickset::Seconds;

namespace {
// Left to right, '_' dark, ':' colon, '.' decimal point.
std::string Render(const ClockFace& f) {
    std::string s;
    for (int d = 0; d < 4; ++d) {
        // A negative digit stands for a dark place. The separator follows the second digit, so the
        // text has five characters for single-digit values.
        s += f.Digits[d] < 0 ? '_' : char('0' + f.Digits[d]);
        if (d == 1) s += f.Colon ? ':' : '.';
    }
    return s;
}
} // namespace

TEST(ClockFace, MatchClockTable) {
    const struct {
        // 119.1 s rounds up to 2:00 while 119.0 s gives 1:59. From 599 down the tenths are shown
        // and the last place is dark.
        std::int64_t tenths;
        const char* shows;
    } cases[] = {
        {35990, "59:59"}, {6000, "10:00"}, {1200, "_2:00"}, {1191, "_2:00"},
        {1190, "_1:59"},  {600, "_1:00"},  {599, "59.9_"},  {50, "_5.0_"},
        {0, "_0.0_"},     {5, "_0.5_"},    {1001, "_1:41"}, {6001, "10:01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render(ClockFaceFor(Seconds::FromTenths(c.tenths), true)), c.shows) << c.tenths;
}

TEST(ClockFace, OtherDisplaysShowWholeSecondsWithoutRoundingUp) {
    EXPECT_EQ(Render(ClockFaceFor(Seconds::FromTenths(1191), false)), "_1:59");
}

TEST(ClockFace, ValuesBeyondFourDigitsShowTheNearestEnd) {
    EXPECT_EQ(Render(ClockFaceFor(Seconds::FromWhole(100000), false)), "99:59");
    EXPECT_EQ(Render(ClockFaceFor(Seconds::FromWhole(-5), true)), "_0.0_");
}

TEST(ClockFace, IntQuotientFloors) {
    EXPECT_EQ(modCount::IntQuotient(Seconds::FromTenths(1199), Seconds::FromWhole(60)), 1);
    // Rounding toward zero would give 0 here; flooring -0.1 gives -1.
    EXPECT_EQ(modCount::IntQuotient(Seconds::FromTenths(-1), Seconds::FromWhole(1)), -1);
    EXPECT_EQ(modCount::IntQuotient(Seconds::FromWhole(120), Seconds::FromWhole(60)), 2);
    EXPECT_THROW(modCount::IntQuotient(Seconds::FromWhole(1), Seconds()), std::invalid_argument);
    EXPECT_THROW(modCount::IntQuotient(Seconds::FromWhole(40000), Seconds::FromWhole(1)),
                 std::overflow_error);
}
