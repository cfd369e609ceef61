// Writes through the property system never throw: a value a control refuses is logged with
// its reason and leaves the control exactly as it was.
#include "ledview.h"
#include "logcapture.h"
#include "qtprinters.h"
#include "tickset/timekeeper.h"
#include "tickset/timeled.h"
#include "tickset/timesource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tickset;

// Each case takes a fresh display through the same steps: set up, snapshot, write, compare. The
// snapshot covers the parts as well as the properties, so a change made halfway before the refusal
// would be noticed.
TEST(PropertyWrites, ARefusedValueIsLoggedAndChangesNothing) {
    struct Case {
        const char* what;
        const char* property;
        QVariant value;
        const char* dividers; // set first, when the case needs them
    };
    // The values fail at different depths. 70000 is too large by itself, 2185 only once multiplied
    // by 15 (32775). PaddingH 16000 counts on both sides, and the 767 twips left below the limit
    // are too few for the groups and the gap.
    const Case cases[] = {
        {"Size beyond 16 bits", "Size", 70000, nullptr},
        {"Size x 15 beyond 16 bits", "Size", 2185, nullptr},
        {"2 x PaddingD beyond 16 bits", "PaddingD", 16384, nullptr},
        {"wide PaddingH", "PaddingH", 16000, nullptr},
        {"huge PaddingI", "PaddingI", 30000, nullptr},
        {"five-place group", "GroupLengths", "2,99999", nullptr},
        {"minutes beyond 16 bits", "Caption", 32768.0f * 60, nullptr},
        {"negative divider", "Caption", 5.0f, "1,-.1"},
        {"back colour with a negative divider", "BackColor", 0x0000FF, "1,-.1"},
        {"separator colour with a negative divider", "SeparatorColor", 0x00FF00, "1,-.1"},
    };
    for (const Case& c : cases) {
        TimeLED led;
        led.setObjectName("tledAd");
        led.setCaption(65);
        // Setting a negative divider is accepted; it fails only when the caption is rendered. The
        // colour cases are refused for the same reason, as a new colour renders the caption again.
        if (c.dividers) led.setGroupDividers(c.dividers);
        const QStringList before = LedView::Snapshot(led);
        const QVariant old = led.property(c.property);
        // Starts after the set-up, so the single line expected below can only come from the write
        // or the checks after it.
        LogCapture log("tallymat.tickset");
        // setProperty returns true even for a refused value, so its result does not tell whether
        // the value was taken; the log and the getter do.
        EXPECT_NO_THROW(EXPECT_TRUE(led.setProperty(c.property, c.value))) << c.what;
        EXPECT_EQ(LedView::Snapshot(led), before) << c.what;
        EXPECT_EQ(led.property(c.property), old) << c.what;
        const QStringList lines = log.Lines();
        ASSERT_EQ(lines.size(), 1) << c.what << ": " << lines.join('\n').toStdString();
        EXPECT_TRUE(lines[0].startsWith(
            QStringLiteral("warning: Tickset::TimeLED \"tledAd\": %1 = ").arg(c.property)))
            << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains("refused, control unchanged: ")) << lines[0].toStdString();
    }
}

TEST(PropertyWrites, TheCppSettersStillThrow) {
    TimeLED led;
    EXPECT_THROW(led.setSize(70000), std::overflow_error);
    // This call must not throw although the dividers cannot be rendered; the exception belongs to
    // the setCaption that follows.
    led.setGroupDividers("1,-.1");
    EXPECT_THROW(led.setCaption(5), std::invalid_argument);
}

// An ignored value differs from a refused one: it is logged as debug, not as a warning. Negative
// paddings, sizes below 9 and times that are negative or not finite fall in this group.
TEST(PropertyWrites, IgnoredValuesAreDebugMessagesWithTheirReason) {
    LogCapture log("tallymat.tickset");
    TimeLED led;
    led.setProperty("PaddingH", -1);
    led.setProperty("Size", 8);
    TimeKeeper keeper;
    keeper.setProperty("TimeSec", -3.0);
    keeper.setProperty("TimeSec", std::nan(""));
    EXPECT_EQ(led.PaddingH(), 90);
    EXPECT_EQ(led.Size(), 45);
    EXPECT_EQ(keeper.TimeSecValue(), Seconds());
    EXPECT_EQ(
        log.Lines(),
        (QStringList{"debug: TimeLED \"\": PaddingH = -1 ignored: negative",
                     "debug: TimeLED \"\": Size = 8 ignored: below 9",
                     "debug: TimeKeeper \"\": TimeSec = -3 ignored: not a finite time from 0 up",
                     "debug: TimeKeeper \"\": TimeSec = nan ignored: not a finite time "
                     "from 0 up"}));
}

TEST(PropertyWrites, AStoredValueThatCannotBeAppliedIsLogged) {
    LogCapture log("tallymat.tickset");
    PropertyBag bag;
    // The two entries fail in different ways. "wide" is not a number, so the default is used in
    // its place. "2,99999" is valid text whose second group is too long, so applying it fails and
    // the display keeps the lengths it had.
    bag.Write("PPaddingH", "wide", 90);
    bag.Write("PGroupLengths", "2,99999", "2,2");
    TimeLED led;
    led.ReadProperties(bag);
    EXPECT_EQ(led.PaddingH(), 90);
    EXPECT_EQ(led.GroupLengths(), "2,2");
    const QStringList lines = log.Lines();
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("info: named value \"PPaddingH\" = QVariant(QString, \"wide\") "
                                    "is not a 16-bit whole number; the default 90 is used"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("info: named value PGroupLengths")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains("not applied: ")) << lines[1].toStdString();
}

TEST(PropertyWrites, AKeeperReadThatWouldOverflowReturnsItsBaseTime) {
    ManualTimeSource clock(10000);
    TimeKeeper keeper;
    keeper.setObjectName("tkHomeAd");
    keeper.SetTimeSource(&clock);
    // Counting down from the largest time, with a start instant a second ahead of the clock:
    // the measured run is negative, and the time it gives lies beyond 64 bits.
    const Seconds top = Seconds::FromTicks(std::numeric_limits<std::int64_t>::max());
    // The run is 10000 - 11000 = -1000 ms. Counting down subtracts it, which adds 10000 ticks to a
    // time already at the 64-bit maximum.
    keeper.Resume({11000, top});
    EXPECT_THROW(keeper.TimeSecValue(), std::overflow_error);
    LogCapture log("tallymat.tickset");
    QVariant read;
    EXPECT_NO_THROW(read = keeper.property("TimeSec"));
    // The property falls back to the time given to Resume, while the C++ getter above throws. The
    // failed read must not stop the keeper either.
    EXPECT_DOUBLE_EQ(read.toDouble(), top.ToDouble());
    EXPECT_TRUE(keeper.Running());
    ASSERT_EQ(log.Lines().size(), 1);
    EXPECT_TRUE(
        log.Lines()[0].startsWith("warning: TimeKeeper \"tkHomeAd\": TimeSec not measured: "))
        << log.Lines()[0].toStdString();
}
