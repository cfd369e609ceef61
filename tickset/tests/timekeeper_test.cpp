/*
 * Drives one TimeKeeper by a hand-set clock: a test places the clock, writes properties, moves the
 * clock and checks what a read gives. Reading is itself a step, since TimeSecValue() updates the
 * label and fixes the amount that a later stop or change of direction keeps, so where a read
 * stands among the clock moves decides the expected value. Later tests cover saving and loading
 * through a PropertyBag, StopAt(), and handing a run to a second keeper.
 */
#include "qtprinters.h"
#include "tickset/propertybag.h"
#include "tickset/timekeeper.h"
#include "tickset/timesource.h"

#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

using namespace Tickset;
using enum TimeKeeper::CountDirectionType;

namespace {

constexpr std::int64_t Noon = 12LL * 3600 * 1000; // 12:00:00.000

Seconds Tenths(std::int64_t tenths) {
    return Seconds::FromTenths(tenths);
}

class TimeKeeperTest : public ::testing::Test {
protected:
    TimeKeeperTest() { keeper.SetTimeSource(&clock); }

    // Reads the text without calling TimeSecValue(), so looking at the label never changes the
    // state under test.
    QString Label() const { return keeper.findChild<QLabel*>("lblTime")->text(); }
    void At(std::int64_t ms) { clock.SetMs(ms); }

    // Has to stay ahead of keeper: members are destroyed in reverse order, so the clock outlives
    // the keeper that was given its address.
    ManualTimeSource clock{Noon};
    TimeKeeper keeper;
};

} // namespace

TEST_F(TimeKeeperTest, NewKeeperIsStoppedCountingDownAtZero) {
    EXPECT_FALSE(keeper.Running());
    EXPECT_EQ(keeper.CountDirection(), Down);
    // Checked ahead of the first read, because TimeSecValue() replaces this start text by "0".
    EXPECT_EQ(Label(), "00:00:00.0");
    EXPECT_EQ(keeper.TimeSecValue(), Seconds());
    EXPECT_EQ(Label(), "0");
}

TEST_F(TimeKeeperTest, EachInstantIsCutToTheTenthBeforeSubtracting) {
    keeper.setCountDirection(Up);
    At(Noon + 950);
    keeper.setRunning(true);
    // 1040 ms is cut to tenth 10 and the start, 950 ms, to tenth 9, which leaves 1. Cutting the
    // true difference of 90 ms would give 0.
    At(Noon + 1040);
    // One whole second less nine tenths.
    EXPECT_EQ(keeper.TimeSecValue(), Tenths(1));
    EXPECT_EQ(Label(), "0.1");
}

TEST_F(TimeKeeperTest, StopFoldsTheRunOfTheLastReadOnly) {
    keeper.setCountDirection(Up);
    keeper.SetTimeSec(Seconds::FromWhole(10));
    At(Noon);
    keeper.setRunning(true);
    At(Noon + 5390);
    // 5390 ms counts as 53 tenths on top of the 100 written. This read fixes the 53 for the stop;
    // the clock's 54 tenths at that moment would give 154.
    EXPECT_EQ(keeper.TimeSecValue(), Tenths(153));
    At(Noon + 5430); // 40 ms later, past the next tenth
    keeper.setRunning(false);
    At(Noon + 60000);
    EXPECT_EQ(keeper.TimeSecValue(), Tenths(153));
}

TEST_F(TimeKeeperTest, StartAndStopWithoutReadLeaveTheTimeAlone) {
    for (int direction : {Up, Down}) {
        keeper.setCountDirection(direction);
        keeper.SetTimeSec(Seconds::FromWhole(30));
        // No read falls between start and stop, so there is no amount to fold and the ten seconds
        // are dropped in both directions.
        keeper.setRunning(true);
        clock.AdvanceMs(10000);
        keeper.setRunning(false);
        EXPECT_EQ(keeper.TimeSecValue(), Seconds::FromWhole(30)) << direction;
    }
}

TEST_F(TimeKeeperTest, CountingDownSubtractsAndStopsAtZero) {
    keeper.SetTimeSec(Seconds::FromWhole(10));
    At(Noon);
    keeper.setRunning(true);
    At(Noon + 3450);
    EXPECT_EQ(keeper.TimeSecValue(), Tenths(66));
    At(Noon + 10000);
    EXPECT_EQ(keeper.TimeSecValue(), Seconds());
    EXPECT_TRUE(keeper.Running()); // a used-up count stays in the running state
    // Five seconds past the end the difference would be -5 s; the result is held at zero.
    At(Noon + 15000);
    EXPECT_EQ(keeper.TimeSecValue(), Seconds());
}

TEST_F(TimeKeeperTest, UsedUpDownwardCountStaysAtZeroAfterStop) {
    keeper.SetTimeSec(Seconds::FromWhole(2));
    At(Noon);
    keeper.setRunning(true);
    At(Noon + 3000);
    ASSERT_EQ(keeper.TimeSecValue(), Seconds());
    At(Noon + 4000);
    ASSERT_EQ(keeper.TimeSecValue(), Seconds());
    At(Noon + 5000);
    // The run read last was 4 s against a base of 2 s, yet the stop leaves a base of 0 and not -2
    // s.
    keeper.setRunning(false);
    // Counting up afterwards starts from 0, not from minus the run.
    keeper.setCountDirection(Up);
    EXPECT_EQ(keeper.TimeSecValue(), Seconds());
    keeper.setRunning(true);
    At(Noon + 7000);
    EXPECT_EQ(keeper.TimeSecValue(), Seconds::FromWhole(2));
}

TEST_F(TimeKeeperTest, UsedUpDownwardCountTurnedUpWhileRunningCountsFromZero) {
    keeper.SetTimeSec(Seconds::FromWhole(1));
    At(Noon);
    keeper.setRunning(true);
    At(Noon + 4000);
    ASSERT_EQ(keeper.TimeSecValue(), Seconds());
    At(Noon + 6000);
    // The turn folds the used-up count to 0 and starts a new run at 6000, so the read at 8500
    // gives 25 tenths.
    keeper.setCountDirection(Up);
    At(Noon + 8500);
    EXPECT_EQ(keeper.TimeSecValue(), Tenths(25));
}

TEST_F(TimeKeeperTest, ReadingAStoppedKeeperGivesItsBaseTime) {
    keeper.setCountDirection(Up);
    keeper.SetTimeSec(Tenths(77));
    clock.AdvanceMs(99999);
    EXPECT_EQ(keeper.TimeSecValue(), Tenths(77));
    keeper.setCountDirection(Down);
    EXPECT_EQ(keeper.TimeSecValue(), Tenths(77));
    keeper.SetTimeSec(Seconds());
    EXPECT_EQ(keeper.TimeSecValue(), Seconds());
}

TEST_F(TimeKeeperTest, WritingZeroStopsARunningKeeperAtZero) {
    keeper.setCountDirection(Up);
    keeper.setRunning(true);
    clock.AdvanceMs(5000);
    // Five seconds have run unread. Writing zero drops them and ends the run, so later clock moves
    // add nothing.
    keeper.SetTimeSec(Seconds());
    EXPECT_FALSE(keeper.Running());
    EXPECT_EQ(Label(), "0");
    clock.AdvanceMs(5000);
    EXPECT_EQ(keeper.TimeSecValue(), Seconds());
}

TEST_F(TimeKeeperTest, DirectionChangeWhileRunningContinuesFromTheLastRead) {
    keeper.setCountDirection(Up);
    At(Noon);
    keeper.setRunning(true);
    At(Noon + 30000);
    ASSERT_EQ(keeper.TimeSecValue(), Seconds::FromWhole(30));
    At(Noon + 31000);
    // The turn folds the 30 s read last and restarts at 31000. The second since that read is lost,
    // and five seconds down from 30 give 25.
    keeper.setCountDirection(Down);
    EXPECT_TRUE(keeper.Running());
    At(Noon + 36000);
    EXPECT_EQ(keeper.TimeSecValue(), Seconds::FromWhole(25));
}

TEST_F(TimeKeeperTest, AnyNonzeroDirectionCountsUpAndReadsBackAsGiven) {
    keeper.setCountDirection(Up);
    At(Noon);
    keeper.setRunning(true);
    At(Noon + 2000);
    ASSERT_EQ(keeper.TimeSecValue(), Seconds::FromWhole(2));
    At(Noon + 3000);
    keeper.setCountDirection(5); // still up: the run goes on without a fold
    EXPECT_EQ(keeper.CountDirection(), 5);
    At(Noon + 4000);
    // Still measured from Noon. A fold at 3000 would keep the 2 s of the last read and add one
    // more second, giving 3.
    EXPECT_EQ(keeper.TimeSecValue(), Seconds::FromWhole(4));
}

TEST_F(TimeKeeperTest, NegativeAndUnusableTimesAreIgnored) {
    keeper.setCountDirection(Up);
    keeper.SetTimeSec(Seconds::FromWhole(5));
    keeper.setRunning(true);
    // One tick below zero is the smallest negative time. Unlike a written zero, it does not stop
    // the run.
    keeper.SetTimeSec(Seconds::FromTicks(-1));
    EXPECT_TRUE(keeper.Running());
    keeper.setProperty("TimeSec", -3.0);
    keeper.setProperty("TimeSec", std::nan(""));
    keeper.setProperty("TimeSec", 1e300);
    keeper.setProperty("TimeSec", INFINITY);
    EXPECT_TRUE(keeper.Running());
    EXPECT_EQ(keeper.TimeSecValue(), Seconds::FromWhole(5));
}

TEST_F(TimeKeeperTest, PropertiesByName) {
    keeper.setProperty("TimeSec", 12.34);
    // A tick is 1/10000 s. The hundredths survive in the base and a run adds whole tenths to it:
    // 12.34 + 1.0 = 13.34 below.
    EXPECT_EQ(keeper.TimeSecValue(), Seconds::FromTicks(123400));
    EXPECT_DOUBLE_EQ(keeper.property("TimeSec").toDouble(), 12.34);
    EXPECT_EQ(Label(), "12.34");
    keeper.setProperty("CountDirection", 1);
    keeper.setProperty("Running", true);
    EXPECT_TRUE(keeper.Running());
    clock.AdvanceMs(1000);
    EXPECT_DOUBLE_EQ(keeper.property("TimeSec").toDouble(), 13.34);
}

TEST_F(TimeKeeperTest, LabelShowsLastValueReadOrWritten) {
    keeper.SetTimeSec(Seconds::FromWhole(65));
    EXPECT_EQ(Label(), "65");
    keeper.setCountDirection(Up);
    keeper.setRunning(true);
    clock.AdvanceMs(300);
    EXPECT_EQ(Label(), "65"); // no read, no change
    keeper.TimeSecValue();
    EXPECT_EQ(Label(), "65.3");
}

TEST_F(TimeKeeperTest, SignalsTellOfStateChanges) {
    QSignalSpy running(&keeper, &TimeKeeper::RunningChanged);
    QSignalSpy direction(&keeper, &TimeKeeper::CountDirectionChanged);
    // This call signals once and its repeat not at all; the turn below adds a stop and a start,
    // which makes three.
    keeper.setRunning(true);
    keeper.setRunning(true);
    keeper.setCountDirection(Up);
    keeper.setCountDirection(Up);
    EXPECT_EQ(direction.count(), 1);
    // The turn briefly stops and restarts the run.
    EXPECT_EQ(running.count(), 3);
    EXPECT_TRUE(keeper.Running());
}

TEST_F(TimeKeeperTest, LoadedRunningStateCountsNothingUntilRestarted) {
    keeper.setCountDirection(Up);
    keeper.SetTimeSec(Seconds::FromWhole(7));
    PropertyBag bag;
    bag.Write("PRunning", true, false);
    bag.Write("PCountDirection", 1, 0);
    // Loads the running flag without a start instant, and leaves the 7 s as they were because the
    // bag holds no time.
    keeper.ReadProperties(bag);
    EXPECT_TRUE(keeper.Running());
    clock.AdvanceMs(10000);
    EXPECT_EQ(keeper.TimeSecValue(), Seconds::FromWhole(7));
    keeper.setRunning(true); // already marked running: nothing
    clock.AdvanceMs(10000);
    EXPECT_EQ(keeper.TimeSecValue(), Seconds::FromWhole(7));
    // Stop and start give the run a start instant, 20 s after Noon, from which the last 2 s are
    // counted.
    keeper.setRunning(false);
    keeper.setRunning(true);
    clock.AdvanceMs(2000);
    EXPECT_EQ(keeper.TimeSecValue(), Seconds::FromWhole(9));
}

TEST_F(TimeKeeperTest, LoadingARunningStateDoesNotReviveAnOldStart) {
    keeper.setCountDirection(Up);
    keeper.setRunning(true);
    keeper.setRunning(false);
    clock.AdvanceMs(60000);
    PropertyBag bag;
    bag.Write("prunning", true, false);
    bag.Write("PCOUNTDIRECTION", 1, 0);
    keeper.ReadProperties(bag);
    EXPECT_TRUE(keeper.Running());
    // A start kept from the earlier run at Noon would give 60 s here.
    EXPECT_EQ(keeper.TimeSecValue(), Seconds());
}

TEST_F(TimeKeeperTest, SavesOnlyWhatDiffersFromANewKeeper) {
    PropertyBag bag;
    keeper.WriteProperties(bag);
    EXPECT_TRUE(bag.IsEmpty());

    keeper.setCountDirection(Up);
    keeper.setRunning(true);
    keeper.WriteProperties(bag);
    EXPECT_EQ(bag.Keys(), (QStringList{"PRunning", "PCountDirection"}));

    TimeKeeper loaded;
    loaded.ReadProperties(bag);
    EXPECT_TRUE(loaded.Running());
    EXPECT_EQ(loaded.CountDirection(), Up);
}

TEST_F(TimeKeeperTest, UnusableStoredValuesGiveDefaults) {
    PropertyBag bag;
    bag.Write("PCountDirection", "sideways", 0);
    bag.Write("PRunning", QVariant::fromValue(QList<int>{1}), false);
    // Set to Up beforehand, so that Down afterwards comes from the default and not from a value
    // left standing.
    keeper.setCountDirection(Up);
    keeper.ReadProperties(bag);
    EXPECT_EQ(keeper.CountDirection(), Down);
    EXPECT_FALSE(keeper.Running());
}

TEST_F(TimeKeeperTest, StopAtEndsTheCountAtThatInstantNotAtTheStop) {
    // Each case starts from 20 tenths. In the first, 5 s are added although the clock is 15 s on
    // when StopAt() is called. In the second the stop lies before the start, and the run counts as
    // nothing. In the third the start is cut from 40 ms to tenth 0, so 10 tenths come off; the
    // uncut 960 ms would give 9.
    const struct {
        const char* name;
        int direction;
        std::int64_t startMs, stopAtMs, noticedMs;
        std::int64_t expectTenths;
    } cases[] = {{"up, noticed late", Up, Noon, Noon + 5000, Noon + 15000, 50 + 20},
                 {"up, instant before the start", Up, Noon + 3000, Noon, Noon + 9000, 20},
                 {"down, noticed late", Down, Noon + 40, Noon + 1000, Noon + 60000, 20 - 10}};
    for (const auto& c : cases) {
        TimeKeeper k;
        k.SetTimeSource(&clock);
        k.setCountDirection(c.direction);
        k.SetTimeSec(Tenths(20));
        At(c.startMs);
        k.setRunning(true);
        At(c.noticedMs);
        k.StopAt(c.stopAtMs);
        EXPECT_FALSE(k.Running()) << c.name;
        EXPECT_EQ(k.TimeSecValue(), Tenths(c.expectTenths)) << c.name;
    }
}

TEST_F(TimeKeeperTest, AResumedRunGoesOnExactlyWhereItWas) {
    keeper.setCountDirection(Up);
    keeper.SetTimeSec(Tenths(15));
    EXPECT_FALSE(keeper.CurrentRun());
    At(Noon + 130);
    keeper.setRunning(true);
    const std::optional<TimeKeeper::Run> run = keeper.CurrentRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->StartMs, Noon + 130);
    EXPECT_EQ(run->From, Tenths(15));

    TimeKeeper copy;
    copy.SetTimeSource(&clock);
    copy.setCountDirection(Up);
    QSignalSpy running(&copy, &TimeKeeper::RunningChanged);
    At(Noon + 4321);
    // Needs no base time written first, since the run brings its From along. Resumed more than
    // four seconds late, the copy still counts from Noon + 130.
    copy.Resume(*run);
    EXPECT_TRUE(copy.Running());
    EXPECT_EQ(running.count(), 1);
    EXPECT_EQ(copy.CurrentRun(), run);
    // 4399 and 4400 lie either side of a tenth: 43 - 1 = 42 gives 5.7 s and 44 - 1 = 43 gives 5.8
    // s, so a start that is a tenth off would show.
    for (std::int64_t ms : {4399, 4400, 10'000, 99'999}) {
        At(Noon + ms);
        EXPECT_EQ(copy.TimeSecValue(), keeper.TimeSecValue()) << ms;
    }
    copy.Resume({Noon, Tenths(-1)});
    EXPECT_EQ(copy.CurrentRun(), run) << "a negative time is ignored";
}
