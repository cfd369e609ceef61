/*
 * Checks the single digit control: its defaults, the pixel size that follows from Size, the values
 * it refuses, and access to its properties by name. The repaint tests pair signal spies with a
 * paint counter, because a value can change without changing the picture. For those, the digit
 * must be shown and settled before anything is counted.
 */
#include "lumiseg.h"
#include "paintcounter.h"
#include "qtprinters.h"
#include "twips.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(Lumiseg, Defaults) {
    Lumiseg digit;
    EXPECT_EQ(digit.Caption(), 0);
    EXPECT_EQ(digit.Size(), 45);
    EXPECT_EQ(digit.LEDType(), 0);
    EXPECT_EQ(digit.size(), Lumiseg::PixelSizeFor(45));
    EXPECT_EQ(digit.sizeHint(), digit.size());
}

TEST(Lumiseg, SizeGivesGeometry) {
    // Each unit of Size is 15 twips high and 8.3 wide, so 45 gives 675 by 373.5.
    const struct {
        int size;
        double heightTwips, widthTwips;
    } cases[] = {{1, 15, 8.3}, {45, 675, 373.5}, {100, 1500, 830}, {600, 9000, 4980}};
    Lumiseg digit;
    QSignalSpy spy(&digit, &Lumiseg::SizeChanged);
    for (const auto& c : cases) {
        digit.setSize(c.size);
        EXPECT_EQ(digit.Size(), c.size);
        EXPECT_EQ(digit.height(), TwipsToPixels(c.heightTwips)) << c.size;
        EXPECT_EQ(digit.width(), TwipsToPixels(c.widthTwips)) << c.size;
    }
    // Each size in the table differs from the one before it, starting from the default 45, so
    // every step signals once.
    EXPECT_EQ(spy.count(), 4);
    // The fixed pixel size holds only at this resolution: 4980 / 15 = 332 and 9000 / 15 = 600.
    if (TwipsPerPixel() == 15.0) {
        EXPECT_EQ(digit.size(), QSize(332, 600));
    }
}

TEST(Lumiseg, BadValuesAreIgnored) {
    Lumiseg digit;
    // Starts from values other than the defaults, so a setter that fell back to its default on bad
    // input would be noticed too.
    digit.setCaption(7);
    digit.setSize(60);
    digit.setLEDType(1);
    const QSize before = digit.size();
    QSignalSpy captions(&digit, &Lumiseg::CaptionChanged);
    QSignalSpy sizes(&digit, &Lumiseg::SizeChanged);
    QSignalSpy types(&digit, &Lumiseg::LEDTypeChanged);
    for (int caption : {10, 11, 32767, INT_MAX})
        digit.setCaption(caption);
    for (int size : {0, -1, -45, INT_MIN, 32768, INT_MAX})
        digit.setSize(size);
    for (int type : {-1, 2, 99})
        digit.setLEDType(type);
    EXPECT_EQ(digit.Caption(), 7);
    EXPECT_EQ(digit.Size(), 60);
    EXPECT_EQ(digit.LEDType(), 1);
    EXPECT_EQ(digit.size(), before);
    EXPECT_EQ(captions.count() + sizes.count() + types.count(), 0);
}

TEST(Lumiseg, NegativeCaptionsAreDarkAndKept) {
    Lumiseg digit;
    digit.setCaption(-1);
    EXPECT_EQ(digit.Caption(), -1);
    digit.setCaption(-7);
    EXPECT_EQ(digit.Caption(), -7);
    digit.setCaption(9);
    EXPECT_EQ(digit.Caption(), 9);
}

TEST(Lumiseg, PropertiesByName) {
    Lumiseg digit;
    // setProperty returns true only for a property the class declares; an undeclared name would be
    // added as a dynamic property and return false.
    EXPECT_TRUE(digit.setProperty("Caption", 4));
    EXPECT_TRUE(digit.setProperty("LitColor", 0x00FFFF));
    EXPECT_TRUE(digit.setProperty("BackColor", 0x101010));
    EXPECT_TRUE(digit.setProperty("LEDType", 1));
    EXPECT_TRUE(digit.setProperty("Size", 85));
    EXPECT_TRUE(digit.setProperty("Index", 3));
    EXPECT_EQ(digit.property("Caption").toInt(), 4);
    EXPECT_EQ(digit.property("LitColor").toInt(), 0x00FFFF);
    EXPECT_EQ(digit.property("BackColor").toInt(), 0x101010);
    EXPECT_EQ(digit.property("LEDType").toInt(), 1);
    EXPECT_EQ(digit.property("Size").toInt(), 85);
    EXPECT_EQ(digit.property("Index").toInt(), 3);
    EXPECT_STREQ(digit.metaObject()->className(), "Lumiseg");
}

// A setter repaints only when the picture changes, and signals only when the value does.
class LumisegRepaint : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the widget is shown, so neither this change nor the first paint counts in a
        // test.
        digit.setCaption(3);
        ASSERT_TRUE(counter.ShowAndSettle());
    }

    Lumiseg digit;
    // Declared after the digit it points to, so it is destroyed first.
    PaintCounter counter{&digit};
};

TEST_F(LumisegRepaint, UnchangedValuesDoNothing) {
    QSignalSpy captions(&digit, &Lumiseg::CaptionChanged);
    QSignalSpy lit(&digit, &Lumiseg::LitColorChanged);
    QSignalSpy back(&digit, &Lumiseg::BackColorChanged);
    QSignalSpy types(&digit, &Lumiseg::LEDTypeChanged);
    QSignalSpy sizes(&digit, &Lumiseg::SizeChanged);
    digit.setCaption(digit.Caption());
    digit.setLitColor(digit.LitColor());
    digit.setBackColor(digit.BackColor());
    digit.setLEDType(digit.LEDType());
    digit.setSize(digit.Size());
    EXPECT_EQ(counter.Paints(), 0);
    EXPECT_EQ(captions.count() + lit.count() + back.count() + types.count() + sizes.count(), 0);
}

TEST_F(LumisegRepaint, ChangesRepaint) {
    QSignalSpy captions(&digit, &Lumiseg::CaptionChanged);
    digit.setCaption(4);
    // Reading the count also starts it afresh, so each check covers just the setter above it.
    EXPECT_GE(counter.Paints(), 1);
    ASSERT_EQ(captions.count(), 1);
    EXPECT_EQ(captions.at(0).at(0).toInt(), 4);
    digit.setLitColor(0x0000FF);
    EXPECT_GE(counter.Paints(), 1);
    digit.setBackColor(0x202020);
    EXPECT_GE(counter.Paints(), 1);
    digit.setLEDType(1);
    EXPECT_GE(counter.Paints(), 1);
    digit.setSize(90);
    EXPECT_GE(counter.Paints(), 1);
}

// Going from -1 to -2 changes the value, which is signalled, but both show a dark digit and so
// need no paint.
TEST_F(LumisegRepaint, DarkToDarkKeepsThePicture) {
    digit.setCaption(-1);
    EXPECT_GE(counter.Paints(), 1);
    QSignalSpy captions(&digit, &Lumiseg::CaptionChanged);
    digit.setCaption(-2);
    EXPECT_EQ(captions.count(), 1);
    EXPECT_EQ(counter.Paints(), 0);
}
