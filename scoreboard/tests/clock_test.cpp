// The match clock on the real window, driven by a fake clock.
#include "scoreboardfixture.h"

#include <QFile>

class ClockTest : public ScoreboardTest {
protected:
    // The buzzer file is supplied before the window opens, so that Plays can tell whether the
    // clock sounded. Tests that change a setting read at load call Open again.
    void SetUp() override {
        GiveBuzzerFile(QStringLiteral("buzzer.wav"));
        Open();
    }
    QWidget* Clock() const { return Digits("pledClock").front(); }
    int Plays() const { return int(player->Commands().count(QStringLiteral("Play"))); }
};

TEST_F(ClockTest, CountsDownToTheTenthAndSoundsOnceAtZero) {
    Type(Clock(), QStringLiteral("s"));
    EXPECT_TRUE(board->NextTickMs().has_value());
    EXPECT_EQ(board->NextTickMs(), clock.NowMs() + 1000) << "wakes when 1:59 is due";
    const struct {
        // Time added by this step, not the total since the start.
        int advanceMs;
        const char* shows;
    } steps[] = {{100, "_2:00"}, {800, "_2:00"},    {100, "_1:59"},  {59'000, "_1:00"},
                 {100, "59.9_"}, {54'900, "_5.0_"}, {4'900, "_0.1_"}};
    // The steps add up. After 900 ms 119.1 s are left, rounded up to 2:00; at 1000 ms exactly 119
    // s are left and 1:59 appears. At 60,000 ms it still reads 1:00, and 100 ms later the tenths
    // begin with 59.9. The last step ends at 119,900 ms, one tenth before zero.
    for (const auto& s : steps) {
        Tick(s.advanceMs);
        EXPECT_EQ(ClockShown(), QString::fromLatin1(s.shows));
    }
    EXPECT_EQ(Plays(), 0);
    Tick(100);
    EXPECT_EQ(ClockShown(), QStringLiteral("_0.0_"));
    EXPECT_EQ(Plays(), 1);
    EXPECT_FALSE(State().Clock.Running);
    EXPECT_FALSE(board->NextTickMs().has_value());
    Tick(100);
    EXPECT_EQ(Plays(), 1) << "a stopped clock at zero stays silent";
}

// Two uneven ticks add up to 12,385 ms, so the display has to follow the elapsed time and not the
// number of ticks.
TEST_F(ClockTest, ALateTickShowsTheRightTime) {
    Type(Clock(), QStringLiteral("s"));
    Tick(40);
    Tick(12'345);
    EXPECT_EQ(ClockShown(), QStringLiteral("_1:48")); // 107.7 s left, shown rounded up
}

TEST_F(ClockTest, StoppingShowsTheLastRefreshAndStopsTheTimer) {
    Type(Clock(), QStringLiteral("s"));
    Tick(65'000);
    // The time source is moved without a tick, so the board has not shown these 30 ms. Stopping
    // keeps the 55 s of the last refresh, not 54.97 s, and the tick 10 s later takes nothing off.
    clock.AdvanceMs(30);
    Type(Clock(), QStringLiteral("s"));
    EXPECT_FALSE(board->NextTickMs().has_value());
    EXPECT_EQ(match->GetClockTime(), Tickset::Seconds::FromWhole(55));
    clock.AdvanceMs(10'000);
    board->OnTick();
    EXPECT_EQ(ClockShown(), QStringLiteral("55.0_"));
}

// On the clock, Enter alone is accepted as 0 and also becomes the reset value. Starting then
// sounds and stops within the same key press, without waiting for a tick.
TEST_F(ClockTest, StartingAtZeroSoundsAtOnceAndStops) {
    Type(Clock(), QStringLiteral("\r")); // nothing typed: 0 s
    EXPECT_EQ(ClockShown(), QStringLiteral("_0.0_"));
    EXPECT_EQ(State().Clock.ResetSeconds, 0);
    Type(Clock(), QStringLiteral("s"));
    EXPECT_EQ(Plays(), 1);
    EXPECT_FALSE(State().Clock.Running);
    EXPECT_FALSE(board->NextTickMs().has_value());
}

TEST_F(ClockTest, TypedTimesAreAcceptedOrDropped) {
    const struct {
        const char* keys;
        const char* shows;
        // One beep for an accepted time, none for a dropped one. Digits after the point are whole
        // seconds, so .5 means 5 s, and a number without a point is minutes. In "1.3 .5" the space
        // discards the 1.3.
        int beeps;
    } cases[] = {{"1.30\r", "_1:30", 1},      {"2\r", "_2:00", 1},     {".45\r", "45.0_", 1},
                 {"59.59\r", "59:59", 1},     {"60\r", "_2:00", 0},    {"1.2.3\r", "_2:00", 0},
                 {"123456789\r", "_2:00", 0}, {"1.3 .5\r", "_5.0_", 1}};
    for (const auto& c : cases) {
        Open();
        Type(Clock(), QString::fromLatin1(c.keys));
        EXPECT_EQ(ClockShown(), QString::fromLatin1(c.shows)) << c.keys;
        EXPECT_EQ(beeps, c.beeps) << c.keys;
        // If a dropped entry such as 1.2.3 stayed behind, these keys would be added to it and the
        // time would not be 5 s.
        Type(Clock(), QStringLiteral(".5\r"));
        EXPECT_EQ(ClockShown(), QStringLiteral("_5.0_")) << c.keys << ": the entry starts afresh";
    }
}

TEST_F(ClockTest, AnAcceptedTimeStopsTheClockAndBecomesTheResetValue) {
    Type(Clock(), QStringLiteral("s"));
    Tick(3000);
    Type(Clock(), QStringLiteral("1.30\r"));
    EXPECT_FALSE(State().Clock.Running);
    EXPECT_EQ(ClockShown(), QStringLiteral("_1:30"));
    Type(Clock(), QStringLiteral("s"));
    Tick(10'000);
    Type(Clock(), QStringLiteral("r"));
    EXPECT_EQ(ClockShown(), QStringLiteral("_1:30"));
    EXPECT_FALSE(State().Clock.Running);
}

// The preset of period 1 sets the clock to 90 s but not the reset value, so r gives 2:00 and not
// 1:30.
TEST_F(ClockTest, ResetReturnsToTwoMinutesUntilATimeIsTyped) {
    settings.PeriodDuration[1] = 90;
    Open();
    EXPECT_EQ(ClockShown(), QStringLiteral("_1:30"));
    Type(Clock(), QStringLiteral("s"));
    Tick(5000);
    Type(Clock(), QStringLiteral("r"));
    EXPECT_FALSE(State().Clock.Running);
    EXPECT_FALSE(board->NextTickMs().has_value());
    EXPECT_EQ(ClockShown(), QStringLiteral("_2:00"));
}

TEST_F(ClockTest, TypingIntoTheClockAlsoRunsCommands) {
    // The q scores a home point and stays out of the entry, which is still "1" when Enter comes:
    // one minute.
    Type(Clock(), QStringLiteral("1q\r"));
    EXPECT_EQ(Shown(Digits("pledHomeMatch")), QStringLiteral("_1"));
    EXPECT_EQ(ClockShown(), QStringLiteral("_1:00"));
}
