#include "periodduration.h"

#include <gtest/gtest.h>

#include <climits>

TEST(UpdatePeriodDuration, FormatsMinutesAndTwoDigitSeconds) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {
        {120, "2:00"},  {65, "1:05"},    {30, "0:30"},      {0, "0:00"},
        {599, "9:59"},  {5, "0:05"},     {60, "1:00"},      {59, "0:59"},
        {600, "10:00"}, {3599, "59:59"}, {32767, "546:07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdatePeriodDuration(c.seconds), QString::fromLatin1(c.shown)) << c.seconds;
}

TEST(UpdatePeriodDuration, NegativeLengthsAreSignedNotGarbled) {
    EXPECT_EQ(UpdatePeriodDuration(-5), QStringLiteral("-0:05"));
    EXPECT_EQ(UpdatePeriodDuration(-65), QStringLiteral("-1:05"));
    EXPECT_EQ(UpdatePeriodDuration(-32768), QStringLiteral("-546:08"));
    EXPECT_EQ(UpdatePeriodDuration(INT_MIN), QStringLiteral("-35791394:08"));
}
