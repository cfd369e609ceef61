/*
 * Checks the counting slots and the parsing of typed times against a manual clock, without a
 * window. A slot is given a value, a direction and a number by SetClock, then started, and its
 * value is worked out when GetClockTime is called. That reading matters to the order of calls:
 * stopping a slot keeps the last value read, so time that passed unread is not counted. The second
 * argument of SetClock is 0 to count down and 1 to count up. Beeps are counted through a callback,
 * which shows whether a text was accepted or a slot number refused.
 */
#include "modcount.h"
#include "modwrestling.h"
#include "tickset/timesource.h"

#include <QString>

#include <gtest/gtest.h>

using Tickset::Seconds;

class ModCountTest : public ::testing::Test {
protected:
    static constexpr std::int64_t Noon = 12LL * 3600 * 1000;
    modWrestling settings;
    Tickset::ManualTimeSource clock{Noon};
    int beeps = 0;
    // Declared after settings and clock because members are built in that order and the counter is
    // constructed from both. Moving the clock in a test is seen by the counter at its next
    // reading.
    modCount count{settings, clock, [this] { ++beeps; }};
};

TEST_F(ModCountTest, ElapsedTimeCutsEachInstantToTheTenth) {
    count.SetClock(Seconds(), 1, 0);
    clock.SetMs(Noon + 950);
    count.StartClock(0);
    clock.SetMs(Noon + 1040);
    EXPECT_EQ(count.GetClockTime(0), Seconds::FromTenths(1));
}

TEST_F(ModCountTest, CountsDownFromThePresetAndStopsAtZero) {
    count.SetClock(Seconds::FromWhole(2), 0, 0);
    count.StartClock(0);
    clock.AdvanceMs(1500);
    EXPECT_EQ(count.GetClockTime(0), Seconds::FromTenths(5));
    clock.AdvanceMs(5000);
    EXPECT_EQ(count.GetClockTime(0), Seconds());
    // Reaching zero does not stop the slot; the caller has to do that.
    EXPECT_TRUE(count.IsClockRunning(0));
    clock.AdvanceMs(5000);
    EXPECT_EQ(count.GetClockTime(0), Seconds()) << "a run-out slot reads 0 at every reading";
}

TEST_F(ModCountTest, ALateReadingChangesNothingButWhenItIsSeen) {
    count.SetClock(Seconds::FromWhole(120), 0, 0);
    count.StartClock(0);
    clock.AdvanceMs(40);
    count.GetClockTime(0);
    clock.AdvanceMs(7000); // the next tick is 7 s late
    // 40 ms and 7000 ms make 7040 ms since the start, cut to 70 tenths. The reading in between
    // leaves no rounding behind.
    EXPECT_EQ(count.GetClockTime(0), Seconds::FromTenths(1200 - 70));
}

TEST_F(ModCountTest, StoppingTakesTheLastReadingNotANewOne) {
    count.SetClock(Seconds::FromWhole(60), 0, 0);
    count.StartClock(0);
    clock.AdvanceMs(5300);
    EXPECT_EQ(count.GetClockTime(0), Seconds::FromTenths(547));
    clock.AdvanceMs(40);
    count.StopClock(0);
    clock.AdvanceMs(10000);
    EXPECT_EQ(count.GetClockTime(0), Seconds::FromTenths(547));
    EXPECT_FALSE(count.IsClockRunning(0));
}

// The 3 s were not read before the stop, so they are lost and the preset of 30 s remains.
TEST_F(ModCountTest, StartAndStopWithoutAReadingKeepTheValue) {
    count.SetClock(Seconds::FromWhole(30), 0, 0);
    count.StartClock(0);
    clock.AdvanceMs(3000);
    count.StopClock(0);
    EXPECT_EQ(count.GetClockTime(0), Seconds::FromWhole(30));
}

// The manual time runs on past 24 hours instead of wrapping to zero, so the difference is a plain
// 4 s and 10 s becomes 6 s.
TEST_F(ModCountTest, ARunAcrossMidnightKeepsCorrectTime) {
    clock.SetMs(24LL * 3600 * 1000 - 1500); // 23:59:58.5
    count.SetClock(Seconds::FromWhole(10), 0, 0);
    count.StartClock(0);
    clock.SetMs(24LL * 3600 * 1000 + 2500); // 00:00:02.5 the next day
    EXPECT_EQ(count.GetClockTime(0), Seconds::FromWhole(6));
}

TEST_F(ModCountTest, SetClockStopsARunningSlotAndCountsUpWhenAsked) {
    count.StartClock(0);
    count.SetClock(Seconds::FromWhole(5), 1, 0);
    EXPECT_FALSE(count.IsClockRunning(0));
    count.StartClock(0);
    clock.AdvanceMs(2000);
    EXPECT_EQ(count.GetClockTime(0), Seconds::FromWhole(7));
}

TEST_F(ModCountTest, SlotsAreIndependentAndOutOfRangeSlotsAreIgnored) {
    count.SetClock(Seconds::FromWhole(10), 0, 1);
    count.StartClock(1);
    EXPECT_FALSE(count.IsClockRunning(0));
    EXPECT_TRUE(count.IsClockRunning(1));
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(count.IsClockRunning(5));
    EXPECT_FALSE(count.IsClockRunning(-1));
    // Each refused slot number beeps once, and asking about the valid slots 0 and 1 does not.
    EXPECT_EQ(beeps, 2);
    // Writes to slots that do not exist must have no effect, and reading one gives zero.
    count.StartClock(7);
    count.SetClock(Seconds::FromWhole(1), 0, 9);
    EXPECT_EQ(count.GetClockTime(5), Seconds());
}

// The part before the dot is minutes and the part after it is seconds, not a fraction: "1.3" is 63
// s and "1.30" is 90 s. Blank parts count as zero, values of 60 or more are refused in either
// part, and -1 marks a refusal.
TEST_F(ModCountTest, ParseClockTextTable) {
    const struct {
        const char* text;
        std::int32_t seconds;
    } cases[] = {
        {"2", 120},        {"1.30", 90},     {"1.3", 63},  {".45", 45},  {"", 0},
        {"59.59", 3599},   {"0.59", 59},     {"60", -1},   {"1.60", -1}, {"1.2.3", -1},
        {"123456789", -1}, {"00000001", 60}, {"1:30", -1}, {"1a", -1},   {".", 0},
    };
    for (const auto& c : cases) {
        // The counter runs on through the table, so each row compares the difference.
        const int before = beeps;
        EXPECT_EQ(count.ParseClockText(QString::fromLatin1(c.text)), c.seconds) << c.text;
        EXPECT_EQ(beeps - before, c.seconds >= 0 ? 1 : 0)
            << "one beep for a valid time: " << c.text;
    }
}

// A negative result means there is no time yet, which covers both a key before Enter and a refused
// entry. Zero could not serve for that, since it is a valid time.
TEST_F(ModCountTest, TypedAdvantageTimeNeedsEnterAndAValidTime) {
    const QString tled = QStringLiteral("tledAd");
    for (char k : std::string("1.30"))
        EXPECT_LT(count.TimeLedKeyPress(tled, k, 5999), Seconds());
    EXPECT_EQ(count.TimeLedKeyPress(tled, 13, 5999), Seconds::FromWhole(90));
    for (char k : std::string("75"))
        count.TimeLedKeyPress(tled, k, 5999);
    EXPECT_LT(count.TimeLedKeyPress(tled, 13, 5999), Seconds()) << "75 minutes is refused";
    for (char k : std::string("3 2"))
        count.TimeLedKeyPress(tled, k, 5999);
    EXPECT_EQ(count.TimeLedKeyPress(tled, 13, 5999), Seconds::FromWhole(120)) << "space discards";
}
