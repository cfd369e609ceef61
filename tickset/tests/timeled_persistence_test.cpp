/*
 * Takes a display through a PropertyBag: values set on one TimeLED are saved, loaded into another
 * and compared by LedView snapshot, or a hand-written bag is loaded and the result inspected.
 * Loading differs from calling the setters: a missing key resets its property to the default, some
 * values are stored without the setter's check, and what cannot be used is passed over without an
 * exception.
 */
#include "ledview.h"
#include "qtprinters.h"
#include "tickset/propertybag.h"
#include "tickset/timeled.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Tickset;
using enum TimeLED::LEDTypeEnum;
using enum TimeLED::DigitRatioEnum;
using LedView::Dots;
using LedView::Groups;

TEST(TimeLEDPersistence, NewDisplaySavesNothing) {
    TimeLED led;
    PropertyBag bag;
    led.WriteProperties(bag);
    EXPECT_TRUE(bag.IsEmpty());
}

TEST(TimeLEDPersistence, SavesChangedValuesInFixedOrderAndLoadsThemBack) {
    // The setters run in exactly the reverse of the key order expected below, so that order cannot
    // come from the calls.
    TimeLED led;
    led.setGroupDividers("1,.1");
    led.setGroupLengths("2,1");
    led.setCaption(42.5f);
    led.setSeparatorColor(0x00FFFF);
    led.setBackColor(0x101010);
    led.setLitColor(0x00FF00);
    led.setSize(60);
    led.setLEDType(CircleLED);
    led.setShowSeparators(false);
    led.setDigitRatio(Size_H9_W5);
    led.setPaddingD(30);
    led.setPaddingI(40);
    led.setPaddingV(50);
    led.setPaddingH(70);

    PropertyBag bag;
    led.WriteProperties(bag);
    EXPECT_EQ(bag.Keys(),
              (QStringList{"PPaddingH", "PPaddingV", "PPaddingI", "PPaddingD", "PDigitRatio",
                           "PShowSeparators", "PLEDType", "PSize", "PLitColor", "PBackColor",
                           "PDotColor", "PCaption", "PGroupLengths", "PGroupDividers"}));
    EXPECT_EQ(bag.Read("PDotColor", 0).toInt(), 0x00FFFF);

    TimeLED loaded;
    loaded.ReadProperties(bag);
    EXPECT_EQ(LedView::Snapshot(loaded), LedView::Snapshot(led));
    // The loaded display has also drawn its caption: 42.5 over dividers 1 and .1 gives 42 and 5
    // tenths.
    EXPECT_EQ(Groups(loaded)[0].Value, 42);
    EXPECT_EQ(Groups(loaded)[1].Value, 5);

    PropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_EQ(again.Keys(), bag.Keys());
}

TEST(TimeLEDPersistence, LeavesOutEachDefault) {
    TimeLED led;
    led.setSize(60);
    led.setCaption(3);
    PropertyBag bag;
    led.WriteProperties(bag);
    EXPECT_EQ(bag.Keys(), (QStringList{"PSize", "PCaption"}));
    // Back at its default, Size has to vanish from a bag that already holds it.
    led.setSize(45);
    led.WriteProperties(bag);
    EXPECT_EQ(bag.Keys(), (QStringList{"PCaption"}));
}

TEST(TimeLEDPersistence, MissingKeysGiveTheDefaults) {
    // The properties changed here are absent from the bag, so a load that skipped missing keys
    // would leave them standing.
    TimeLED changed;
    changed.setGroupLengths("1,1,1");
    changed.setPaddingH(10);
    changed.setCaption(12);
    changed.setBackColor(0x0000FF);
    PropertyBag bag;
    bag.Write("psize", 50, 45); // keys compare without regard to case
    changed.ReadProperties(bag);

    TimeLED fresh;
    fresh.setSize(50);
    EXPECT_EQ(LedView::Snapshot(changed), LedView::Snapshot(fresh));
}

TEST(TimeLEDPersistence, SizeBelowNineLoadsButAppliesNothing) {
    PropertyBag bag;
    bag.Write("PSize", 5, 45);
    TimeLED led;
    led.ReadProperties(bag);
    EXPECT_EQ(led.Size(), 5);
    for (const LedView::Group& g : Groups(led))
        EXPECT_EQ(g.Size, 45);
    // The dots keep 2.5 x 45 = 112.5 twips, from the Size last applied.
    EXPECT_EQ(Dots(led, "shpTop")[0].Twips.size(), QSizeF(112.5, 112.5));
    // The stored Size is what the dots' inset reads at the next arrangement.
    EXPECT_EQ(Dots(led, "shpTop")[0].Twips.top(), 90 + 5 * 15 / 9.0);
}

TEST(TimeLEDPersistence, StoredValuesAreTakenWithoutTheirChecks) {
    PropertyBag bag;
    bag.Write("PShowSeparators", false, true);
    bag.Write("PDotColor", 0x00FF00, 0xFFFFFF);
    bag.Write("PCaption", 65.0f, 0.0f);
    TimeLED led;
    led.ReadProperties(bag);
    EXPECT_FALSE(led.ShowSeparators());
    EXPECT_EQ(led.SeparatorColor(), 0x00FF00);
    // With separators off the dot takes the back colour, 0, and not the loaded 0x00FF00.
    EXPECT_EQ(Dots(led, "shpTop")[0].FillColor, 0);
    EXPECT_EQ(Groups(led)[0].Value, 1);
}

TEST(TimeLEDPersistence, UnusableValuesAreSkippedQuietly) {
    PropertyBag bag;
    bag.Write("PPaddingH", "wide", 90);
    bag.Write("PPaddingV", -40, 90);
    bag.Write("PPaddingI", 100000, 90);
    // The piece 99999 asks for more digits than a group can have, so the old lengths stay, whereas
    // the negative divider on the next line is stored as given.
    bag.Write("PGroupLengths", "2,99999", "2,2");
    bag.Write("PGroupDividers", "60,-1", "60,1");
    bag.Write("PCaption", 61.0f, 0.0f);
    TimeLED led;
    const QStringList before = LedView::Snapshot(led);
    EXPECT_NO_THROW(led.ReadProperties(bag));
    EXPECT_EQ(led.PaddingH(), 90);
    EXPECT_EQ(led.PaddingV(), 90);
    EXPECT_EQ(led.PaddingI(), 90);
    EXPECT_EQ(led.GroupLengths(), "2,2");
    EXPECT_EQ(led.GroupDividers(), "60,-1");
    // The caption could not be shown with a negative divider: the display kept its old one.
    EXPECT_EQ(led.Caption(), 0.0f);
    EXPECT_EQ(Groups(led)[1].Value, 0);
}

TEST(TimeLEDPersistence, StoredPaddingsNoLayoutCanFollowAreUndone) {
    TimeLED led;
    led.setPaddingD(60);
    PropertyBag bag;
    bag.Write("PPaddingD", 16384, 90); // 2 x 16384 leaves 16 bits
    led.ReadProperties(bag);
    // Back to the 60 held before the load, not to the default 90.
    EXPECT_EQ(led.PaddingD(), 60);
    // A padding left at 16384 would make this arrangement overflow too.
    EXPECT_NO_THROW(led.setPaddingH(100));
    EXPECT_EQ(led.GroupTwipsPosition(0).x(), 100);
}

TEST(TimeLEDPersistence, LoadingTellsOfChangedProperties) {
    PropertyBag bag;
    bag.Write("PSize", 60, 45);
    bag.Write("PGroupDividers", "1,.1", "60,1");
    TimeLED led;
    QSignalSpy size(&led, &TimeLED::SizeChanged);
    QSignalSpy dividers(&led, &TimeLED::GroupDividersChanged);
    QSignalSpy lengths(&led, &TimeLED::GroupLengthsChanged);
    led.ReadProperties(bag);
    EXPECT_EQ(size.count(), 1);
    EXPECT_EQ(dividers.count(), 1);
    // Missing from the bag and already at its default, so the load changes nothing to tell of.
    EXPECT_EQ(lengths.count(), 0);
}
