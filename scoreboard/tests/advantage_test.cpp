// Riding time: the keepers run with the match clock for the side holding the advantage.
#include "scoreboardfixture.h"

#include "tickset/timeled.h"

using Tickset::Seconds;

// Riding times are read at the fake clock's current instant, so a test sees the keeper's exact
// time and not just what the last tick displayed.
class AdvantageTest : public ScoreboardTest {
protected:
    QWidget* Clock() const { return Digits("pledClock").front(); }
    void Arrow(Qt::Key key) { QTest::keyClick(Digits("pledMatch").front(), key); }
    Seconds Home() const { return State().HomeRiding.ShownAt(clock.NowMs()); }
    Seconds Guest() const { return State().GuestRiding.ShownAt(clock.NowMs()); }
    // Expected times are in tenths of a second: S(30) is 3.0 seconds.
    static Seconds S(int tenths) { return Seconds::FromTenths(tenths); }
};

TEST_F(AdvantageTest, AfterLoadNobodyHoldsItAndTheLeadIsZero) {
    EXPECT_EQ(Home(), Seconds());
    EXPECT_EQ(Guest(), Seconds());
    EXPECT_FALSE(State().HomeRiding.Running);
    EXPECT_EQ(Child<Tickset::TimeLED>("tledAd")->GroupDividers(), QStringLiteral("1,.1"));
    EXPECT_EQ(Child<Tickset::TimeLED>("tledAd")->LitColor(), settings.LEDTimeColor);
    EXPECT_EQ(Child<Tickset::TimeLED>("tledAd")->SeparatorColor(), settings.TextColor);
    EXPECT_EQ(Child<Shape>("shpTimeAdHome")->FillColor(), settings.FormColor);
    EXPECT_EQ(Child<Shape>("shpTimeAdGuest")->FillColor(), settings.FormColor);
    EXPECT_EQ(Child<Shape>("shpTimeAdHome")->BorderColor(), settings.LEDBackColor);
}

// Left names the holder, but time needs the running clock too. Of the 12 seconds that pass, only
// the 3 between the two presses of "s" count.
TEST_F(AdvantageTest, TheHolderCountsOnlyWhileTheClockRuns) {
    Arrow(Qt::Key_Left);
    EXPECT_EQ(Child<Shape>("shpTimeAdHome")->FillColor(), settings.HomeColor);
    Tick(5000);
    EXPECT_EQ(Home(), Seconds()) << "no time accrues while the clock stands";
    Type(Clock(), QStringLiteral("s"));
    EXPECT_TRUE(State().HomeRiding.Running);
    EXPECT_FALSE(State().GuestRiding.Running);
    Tick(3000);
    EXPECT_EQ(Home(), S(30));
    EXPECT_FLOAT_EQ(Child<Tickset::TimeLED>("tledAd")->Caption(), 3.0f);
    EXPECT_EQ(Child<Tickset::TimeLED>("tledAd")->LitColor(), settings.HomeColor);
    Type(Clock(), QStringLiteral("s"));
    Tick(4000);
    EXPECT_EQ(Home(), S(30));
}

// Home holds for 2 seconds and guest for 5, so the display shows the difference, 3.0, in the
// colour of the side that leads. Down then takes the advantage from both, and 5 more seconds add
// nothing.
TEST_F(AdvantageTest, SwitchingSidesWhileRunningHandsOverAtTheKey) {
    Type(Clock(), QStringLiteral("s"));
    Arrow(Qt::Key_Left);
    Tick(2000);
    Arrow(Qt::Key_Right);
    EXPECT_FALSE(State().HomeRiding.Running);
    EXPECT_TRUE(State().GuestRiding.Running);
    EXPECT_EQ(Child<Shape>("shpTimeAdHome")->FillColor(), settings.FormColor);
    EXPECT_EQ(Child<Shape>("shpTimeAdGuest")->FillColor(), settings.VisitorColor);
    Tick(5000);
    EXPECT_EQ(Home(), S(20));
    EXPECT_EQ(Guest(), S(50));
    EXPECT_EQ(Child<Tickset::TimeLED>("tledAd")->LitColor(), settings.VisitorColor);
    EXPECT_FLOAT_EQ(Child<Tickset::TimeLED>("tledAd")->Caption(), 3.0f);
    Arrow(Qt::Key_Down);
    Tick(5000);
    EXPECT_EQ(Guest(), S(50));
}

TEST_F(AdvantageTest, RunningOutStopsTheKeeperWithTheClock) {
    Type(Clock(), QStringLiteral("10\r")); // 10 minutes, to run out below
    Type(Clock(), QStringLiteral(".5\rs"));
    Arrow(Qt::Key_Left);
    // 200 ticks of 40 ms make 8 seconds, well past the end of the 5 second clock, yet the keeper
    // must stop at 5.0.
    for (int i = 0; i < 200; ++i)
        Tick(40);
    EXPECT_FALSE(State().Clock.Running);
    EXPECT_FALSE(State().HomeRiding.Running);
    EXPECT_EQ(Home(), S(50));
    Tick(10'000);
    EXPECT_EQ(Home(), S(50));
}

// A late tick (a stalled window, a busy machine) must not credit the stall as riding time:
// the keeper stops at the instant the clock reached zero.
TEST_F(AdvantageTest, ALateTickCreditsNoRidingTimePastZero) {
    // The clock is set to 5 seconds in each case, so a holder from the start earns 50 tenths. One
    // who takes over after 2 seconds earns the remaining 30, however late the next tick comes.
    const struct {
        const char* name;
        int startOffsetMs; // where in a tenth the clock starts
        int holdAfterMs;   // when Left is pressed, after the start (-1: before it)
        int lateMs;        // the first tick after that
        int expectTenths;
    } cases[] = {{"start on a tenth", 0, -1, 10'000, 50},
                 {"start inside a tenth", 37, -1, 10'000, 50},
                 {"tick just after zero", 0, -1, 5'040, 50},
                 {"holder from 2 s on", 0, 2'000, 10'000, 30}};
    for (const auto& c : cases) {
        Open();
        // Starting 37 ms into a tenth must not cost or add a tenth in the result.
        clock.AdvanceMs(c.startOffsetMs);
        Type(Clock(), QStringLiteral(".05\r"));
        // The key is pressed either before the start or after it, never both, as the sign of
        // holdAfterMs decides.
        if (c.holdAfterMs < 0) Arrow(Qt::Key_Left);
        Type(Clock(), QStringLiteral("s"));
        if (c.holdAfterMs >= 0) {
            Tick(c.holdAfterMs);
            Arrow(Qt::Key_Left);
        }
        Tick(c.lateMs);
        EXPECT_FALSE(State().Clock.Running) << c.name;
        EXPECT_FALSE(State().HomeRiding.Running) << c.name;
        EXPECT_EQ(Home(), S(c.expectTenths)) << c.name;
        EXPECT_FLOAT_EQ(Child<Tickset::TimeLED>("tledAd")->Caption(), c.expectTenths / 10.0f)
            << c.name;
    }
}

// The clock is running with guest as holder when each preset arrives after 1 second. The 5 seconds
// that follow must leave the time at 1.0.
TEST_F(AdvantageTest, EveryPresetOfTheClockStopsTheKeepers) {
    const char* presets[] = {"p", "1.00\r"};
    for (const char* keys : presets) {
        Open();
        Type(Clock(), QStringLiteral("s"));
        Arrow(Qt::Key_Right);
        Tick(1000);
        Type(Clock(), QString::fromLatin1(keys));
        EXPECT_FALSE(State().GuestRiding.Running) << keys;
        Tick(5000);
        EXPECT_EQ(Guest(), S(10)) << keys;
    }
    // The third preset is typed on another display, so it stands outside the loop that sends its
    // keys to the clock.
    Open();
    Type(Clock(), QStringLiteral("s"));
    Arrow(Qt::Key_Right);
    Tick(1000);
    Type(Digits("pledPeriod").front(), QStringLiteral("3"));
    EXPECT_FALSE(State().GuestRiding.Running) << "a key on the period display";
}

// The typed 1.30 means a minute and a half, 900 tenths. It goes to guest only after Right; after
// Up or Down it goes to home, just as after Left.
TEST_F(AdvantageTest, ATypedLeadGoesToTheHolderAndClearsTheOther) {
    const struct {
        Qt::Key arrow;
        int home, guest;
    } cases[] = {{Qt::Key_Right, 0, 900},
                 {Qt::Key_Left, 900, 0},
                 {Qt::Key_Up, 900, 0},
                 {Qt::Key_Down, 900, 0}};
    for (const auto& c : cases) {
        Open();
        Arrow(c.arrow);
        Type(Child<Tickset::TimeLED>("tledAd"), QStringLiteral("1.30\r"));
        EXPECT_EQ(Home(), S(c.home));
        EXPECT_EQ(Guest(), S(c.guest));
        EXPECT_EQ(beeps, 1);
        // At 90 seconds the lead is over a minute, so the display has changed to minutes and
        // seconds.
        EXPECT_EQ(Child<Tickset::TimeLED>("tledAd")->GroupDividers(), QStringLiteral("60,1"));
    }
}

TEST_F(AdvantageTest, ATypedLeadKeepsCountingWhileTheClockRuns) {
    Type(Clock(), QStringLiteral("s"));
    Arrow(Qt::Key_Left);
    Tick(1000);
    Type(Child<Tickset::TimeLED>("tledAd"), QStringLiteral("1.30\r"));
    EXPECT_TRUE(State().HomeRiding.Running);
    Tick(2000);
    // The typed 90.0 replaces the second already earned, and the 2 seconds after it are added:
    // 92.0, not 93.0.
    EXPECT_EQ(Home(), S(920));
}

// The lead is typed before anyone holds the advantage, so it goes to home, and Left lets it grow
// from there. The 900 ms bring 59.0 to 59.9, still shown with tenths, and the next 100 ms reach
// exactly 60.0, where the format must change.
TEST_F(AdvantageTest, ALeadOfAMinuteSwitchesToMinutesAndSeconds) {
    Type(Child<Tickset::TimeLED>("tledAd"), QStringLiteral(".59\r"));
    Type(Clock(), QStringLiteral("s"));
    Arrow(Qt::Key_Left);
    Tick(900);
    EXPECT_EQ(Child<Tickset::TimeLED>("tledAd")->GroupDividers(), QStringLiteral("1,.1")); // 59.9
    Tick(100);
    EXPECT_EQ(Child<Tickset::TimeLED>("tledAd")->GroupDividers(), QStringLiteral("60,1")); // 60.0
}

// The new match comes while the clock and home's keeper are both running, so it has to stop the
// keeper as well as clear its 4 seconds. The colours go back to those of a board without a holder.
TEST_F(AdvantageTest, NewMatchClearsTheTimesAndTheHolder) {
    Type(Clock(), QStringLiteral("s"));
    Arrow(Qt::Key_Left);
    Tick(4000);
    Type(Clock(), QStringLiteral("m"));
    EXPECT_EQ(Home(), Seconds());
    EXPECT_EQ(State().Advantage, AdvantageHolder::None);
    EXPECT_FALSE(State().HomeRiding.Running);
    EXPECT_EQ(Child<Tickset::TimeLED>("tledAd")->LitColor(), settings.LEDTimeColor);
    EXPECT_EQ(Child<Shape>("shpTimeAdHome")->FillColor(), settings.FormColor);
}
