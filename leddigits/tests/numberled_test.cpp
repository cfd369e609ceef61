/*
 * Checks the group of digits that shows one number: which digit each place gets, how large the
 * group is, what it refuses, what it repaints and which events it passes to its host.
 * PlaceCaptions holds the digits from left to right, and Max decides how many places there are.
 * Repaints are judged by what those places show, so a new value with the same digits is announced
 * but not drawn. The event tests write all signals to one log and compare its text.
 */
#include "numberled.h"
#include "paintcounter.h"
#include "qtprinters.h"
#include "twips.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr int D = -1; // a dark place

// One row of settings with the digits expected from left to right. The name also becomes the name
// of the generated test, so it must be unique and use only letters, digits and underscores.
struct CaptionCase {
    const char* name;
    int max;
    int valueKind;
    bool leadingZeros;
    int decimals;
    int value;
    QList<int> captions;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CaptionCase. Without it a failing row would print as raw bytes.
void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaceCaptions : public ::testing::TestWithParam<CaptionCase> {};

} // namespace

TEST_P(PlaceCaptions, ShowsTheValue) {
    const CaptionCase& c = GetParam();
    NumberLED group;
    group.setMax(c.max);
    group.setValueKind(c.valueKind);
    group.setLeadingZeros(c.leadingZeros);
    group.setDecimals(c.decimals);
    group.setValue(c.value);
    EXPECT_EQ(group.PlaceCaptions(), c.captions);
    // The value is kept whole even when the places cannot show all of it, as with 1234 in two
    // places.
    EXPECT_EQ(group.Value(), c.value);
}

// Whole numbers are aligned right and lose their leading digits: 1234 in two places shows 34.
// Fractions start at the left and lose their trailing digits: 123 shows 12. With two decimals a
// value of 5 means five hundredths and shows 05, or just 0 in a single place. Leading zeros fill
// whole numbers only, and a negative value darkens every place even when they are on.
INSTANTIATE_TEST_SUITE_P(
    NumberLED, PlaceCaptions,
    ::testing::Values(CaptionCase{"whole", 99, 1, false, 1, 59, {5, 9}},
                      CaptionCase{"whole_short", 99, 1, false, 1, 7, {D, 7}},
                      CaptionCase{"whole_zero", 99, 1, false, 1, 0, {D, 0}},
                      CaptionCase{"whole_zeros", 99, 1, true, 1, 7, {0, 7}},
                      CaptionCase{"whole_zeros_zero", 9999, 1, true, 1, 0, {0, 0, 0, 0}},
                      CaptionCase{"whole_four", 9999, 1, false, 1, 305, {D, 3, 0, 5}},
                      CaptionCase{"whole_too_large", 99, 1, false, 1, 1234, {3, 4}},
                      CaptionCase{"whole_too_large_zeros", 9, 1, true, 1, 40, {0}},
                      CaptionCase{"whole_negative", 99, 1, true, 1, -1, {D, D}},
                      CaptionCase{"whole_very_negative", 999, 1, false, 1, INT_MIN, {D, D, D}},
                      CaptionCase{"tenths", 9, 0, false, 1, 9, {9}},
                      CaptionCase{"tenths_in_two", 99, 0, false, 1, 9, {9, D}},
                      CaptionCase{"hundredths", 99, 0, false, 2, 5, {0, 5}},
                      CaptionCase{"hundredths_full", 99, 0, false, 2, 75, {7, 5}},
                      CaptionCase{"hundredths_zero", 99, 0, false, 2, 0, {0, 0}},
                      CaptionCase{"hundredths_in_one", 9, 0, false, 2, 5, {0}},
                      CaptionCase{"fraction_zeros_ignored", 99, 0, true, 1, 3, {3, D}},
                      CaptionCase{"fraction_too_long", 99, 0, false, 1, 123, {1, 2}},
                      CaptionCase{"fraction_negative", 99, 0, false, 2, -1, {D, D}},
                      CaptionCase{"max_zero", 0, 1, false, 1, 5, {5}},
                      CaptionCase{"max_negative", -99, 1, false, 1, 42, {2}},
                      CaptionCase{"max_ten", 10, 1, true, 1, 3, {0, 3}},
                      CaptionCase{"max_wide", 32767, 1, false, 1, 32767, {3, 2, 7, 6, 7}}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return info.param.name; });

// There are as many places as Max has decimal digits, and at least one, so zero and negative
// maxima still give a place. INT_MAX has ten digits.
TEST(NumberLED, PlacesFollowMax) {
    const struct {
        int max, places;
    } cases[] = {{-5, 1}, {0, 1},   {1, 1},    {9, 1},     {10, 2},
                 {99, 2}, {999, 3}, {9999, 4}, {32767, 5}, {INT_MAX, 10}};
    NumberLED group;
    for (const auto& c : cases) {
        group.setMax(c.max);
        EXPECT_EQ(group.Max(), c.max);
        EXPECT_EQ(group.Places(), c.places) << c.max;
        EXPECT_EQ(group.PlaceCaptions().size(), c.places) << c.max;
    }
}

TEST(NumberLED, Defaults) {
    NumberLED group;
    EXPECT_EQ(group.Value(), 0);
    EXPECT_EQ(group.Max(), 99);
    EXPECT_EQ(group.ValueKind(), 1);
    EXPECT_EQ(group.DigitRatio(), 74);
    EXPECT_EQ(group.PaddingI(), 90);
    EXPECT_EQ(group.Size(), 45);
    // A zero still lights the last place; only the place before it stays dark.
    EXPECT_EQ(group.PlaceCaptions(), QList<int>({D, 0}));
    EXPECT_EQ(group.focusPolicy(), Qt::StrongFocus);
}

// Height is 15 twips for each unit of Size. Each place is that height times the ratio's fraction
// wide, and padding goes between places only. For Size 85 and three places that is 3 x 1275 x 4 /
// 7 + 2 x 240, about 2666 twips, while a single place gets no padding at all.
TEST(NumberLED, GeometryFromSizeRatioPaddingAndMax) {
    const struct {
        int size, ratio, padding, max;
        double widthTwips, heightTwips;
    } cases[] = {
        {45, 74, 90, 99, 2 * 675.0 * 4 / 7 + 90, 675},
        {45, 53, 90, 99, 2 * 675.0 * 3 / 5 + 90, 675},
        {45, 95, 90, 99, 2 * 675.0 * 5 / 9 + 90, 675},
        {45, 116, 90, 99, 2 * 675.0 * 6 / 11 + 90, 675},
        {45, 137, 90, 99, 2 * 675.0 * 7 / 13 + 90, 675},
        {45, 42, 90, 99, 2 * 675.0 * 4 / 7 + 90, 675}, // unknown ratio: as 74
        {85, 74, 240, 9, 1275.0 * 4 / 7, 1275},
        {85, 74, 240, 999, 3 * 1275.0 * 4 / 7 + 2 * 240, 1275},
        {100, 74, 0, 9999, 4 * 1500.0 * 4 / 7, 1500},
    };
    for (const auto& c : cases) {
        NumberLED group;
        group.setSize(c.size);
        group.setDigitRatio(c.ratio);
        group.setPaddingI(c.padding);
        group.setMax(c.max);
        // The unknown 42 is reported back as it was set, though the size is worked out as for 74.
        EXPECT_EQ(group.DigitRatio(), c.ratio);
        EXPECT_EQ(group.width(), TwipsToPixels(c.widthTwips)) << c.size << " " << c.ratio;
        EXPECT_EQ(group.height(), TwipsToPixels(c.heightTwips)) << c.size << " " << c.ratio;
        EXPECT_EQ(group.sizeHint(), group.size());
    }
}

TEST(NumberLED, ResizesOnEveryGeometryChange) {
    NumberLED group;
    QSize last = group.size();
    // Tells whether the size differs from that at the previous call, in either direction, and
    // remembers the new one. Each check therefore covers the setters called since the last check.
    auto grew = [&] {
        const bool changed = group.size() != last;
        last = group.size();
        return changed;
    };
    group.setSize(60);
    EXPECT_TRUE(grew());
    group.setDigitRatio(53);
    EXPECT_TRUE(grew());
    group.setPaddingI(300);
    EXPECT_TRUE(grew());
    group.setMax(999);
    EXPECT_TRUE(grew());
    // These change what is shown within the places but not their number or size, so the geometry
    // must stay.
    group.setValue(5);
    group.setLEDType(1);
    group.setLeadingZeros(true);
    EXPECT_FALSE(grew());
}

TEST(NumberLED, BadValuesAreIgnored) {
    NumberLED group;
    // Moves each property off its default first, so a refused value that reset it would show up in
    // the checks below.
    group.setValueKind(0);
    group.setDecimals(2);
    group.setLEDType(1);
    group.setSize(50);
    group.setPaddingI(120);
    const QSize before = group.size();
    group.setValueKind(2);
    group.setValueKind(-1);
    group.setDecimals(-1);
    group.setLEDType(7);
    group.setSize(0);
    group.setSize(-3);
    // Above the largest accepted Size, which is 32767.
    group.setSize(40000);
    group.setPaddingI(-1);
    EXPECT_EQ(group.ValueKind(), 0);
    EXPECT_EQ(group.Decimals(), 2);
    EXPECT_EQ(group.LEDType(), 1);
    EXPECT_EQ(group.Size(), 50);
    EXPECT_EQ(group.PaddingI(), 120);
    EXPECT_EQ(group.size(), before);
}

class NumberLEDRepaint : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before showing, so the first picture already holds 59 and its painting is not
        // counted.
        group.setValue(59);
        ASSERT_TRUE(counter.ShowAndSettle());
    }

    NumberLED group;
    // Needs the group's address and must go before the group does, hence its place after it.
    PaintCounter counter{&group};
};

TEST_F(NumberLEDRepaint, OnlyWhenThePictureChanges) {
    QSignalSpy values(&group, &NumberLED::ValueChanged);
    group.setValue(59);
    group.setMax(99);
    group.setLitColor(group.LitColor());
    group.setBackColor(group.BackColor());
    group.setLEDType(group.LEDType());
    group.setDigitRatio(group.DigitRatio());
    group.setPaddingI(group.PaddingI());
    group.setSize(group.Size());
    group.setDecimals(group.Decimals());
    group.setValueKind(group.ValueKind());
    group.setLeadingZeros(group.LeadingZeros());
    EXPECT_EQ(counter.Paints(), 0);
    EXPECT_EQ(values.count(), 0);

    // Values that show the same digits: stored and announced, not repainted.
    group.setValue(159);
    EXPECT_EQ(counter.Paints(), 0);
    // Both places are already lit by 59, so there is no dark place for a zero to fill.
    group.setLeadingZeros(true);
    EXPECT_EQ(counter.Paints(), 0);
    group.setValue(-1);
    EXPECT_GE(counter.Paints(), 1);
    // From one negative value to another every place stays dark, so the value changes and the
    // picture does not.
    group.setValue(-5);
    EXPECT_EQ(counter.Paints(), 0);
    // The three are 159, -1 and -5; setting 59 again at the start announced nothing.
    EXPECT_EQ(values.count(), 3);
    EXPECT_EQ(values.at(2).at(0).toInt(), -5);

    // An unknown ratio draws as the default one.
    group.setDigitRatio(42);
    EXPECT_EQ(group.DigitRatio(), 42);
    EXPECT_EQ(counter.Paints(), 0);
    // A known ratio other than 74 changes the width of the places, so this one does repaint.
    group.setDigitRatio(53);
    EXPECT_GE(counter.Paints(), 1);

    group.setValue(12);
    EXPECT_GE(counter.Paints(), 1);
    group.setLitColor(0x00FFFF);
    EXPECT_GE(counter.Paints(), 1);
    group.setLEDType(1);
    EXPECT_GE(counter.Paints(), 1);
    group.setMax(999);
    EXPECT_GE(counter.Paints(), 1);
}

// A new value repaints the places whose digit changes and nothing else of the group.
TEST(NumberLEDRepaintPlaces, OnlyTheChangedDigits) {
    // Changed places are counted from 0 at the left. In the carry from 1239 to 1240 the 3 becomes
    // 4 and the 9 becomes 0, so places 2 and 3 are painted. From 999 to 1000 the dark first place
    // lights and each 9 turns to 0, which touches all four. From 5 to 15 hundredths the display
    // goes from 05 to 15, so only place 0 changes.
    const struct {
        const char* name;
        int max;
        int valueKind;
        bool leadingZeros;
        int decimals;
        int from, to;
        QList<int> changed;
    } cases[] = {
        {"last digit", 9999, 1, false, 1, 1234, 1235, {3}},
        {"carry", 9999, 1, false, 1, 1239, 1240, {2, 3}},
        {"lit from dark", 9999, 1, false, 1, 999, 1000, {0, 1, 2, 3}},
        {"to dark", 99, 1, false, 1, 12, -1, {0, 1}},
        {"same digits", 99, 1, false, 1, 59, 159, {}},
        {"leading zero stays", 99, 1, true, 1, 5, 6, {1}},
        {"tenth", 9, 0, false, 1, 3, 4, {0}},
        {"hundredths", 99, 0, false, 2, 5, 15, {0}},
    };
    for (const auto& c : cases) {
        NumberLED group;
        group.setMax(c.max);
        group.setValueKind(c.valueKind);
        group.setLeadingZeros(c.leadingZeros);
        group.setDecimals(c.decimals);
        group.setValue(c.from);
        // Created after the starting value is set, so the region it gathers comes from the one
        // change under test.
        PaintCounter counter{&group};
        ASSERT_TRUE(counter.ShowAndSettle()) << c.name;

        group.setValue(c.to);
        // Stays empty when no place is listed, so the comparison then demands that nothing at all
        // was painted.
        QRegion expected;
        for (int place : c.changed)
            expected += group.PlaceRect(place);
        // Compared for equality, so painting too much fails just as painting too little does.
        EXPECT_EQ(counter.Region(), expected) << c.name;
    }
}

// The places tile the group: side by side in order, inside it, the first at its left edge and
// the last at its right one.
TEST(NumberLEDRepaintPlaces, PlacesCoverTheDigits) {
    NumberLED group;
    group.setMax(9999);
    for (int padding : {0, 90, 300}) {
        group.setPaddingI(padding);
        EXPECT_EQ(group.PlaceRect(0).left(), 0);
        // QRect::right() is the last pixel inside, so an exact fit would be width - 1. One more
        // pixel is allowed for rounding twips to pixels.
        EXPECT_GE(group.PlaceRect(3).right(), group.width() - 2) << padding;
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(group.rect().contains(group.PlaceRect(i))) << padding << " " << i;
            EXPECT_EQ(group.PlaceRect(i).height(), group.height());
            if (i > 0) {
                // Since right() is inclusive, neighbours may share one pixel column after rounding
                // but may not overlap further.
                EXPECT_GE(group.PlaceRect(i).left(), group.PlaceRect(i - 1).right());
            }
        }
    }
}

// Every event reaches the host with the group's index first.
class NumberLEDEvents : public ::testing::Test {
protected:
    void SetUp() override {
        group.setIndex(2);
        QObject::connect(
            &group, &NumberLED::MouseDown, [this](int i, int b, int s, float x, float y) {
                log << QStringLiteral("down %1 %2 %3 %4 %5").arg(i).arg(b).arg(s).arg(x).arg(y);
            });
        QObject::connect(
            &group, &NumberLED::MouseUp, [this](int i, int b, int s, float x, float y) {
                log << QStringLiteral("up %1 %2 %3 %4 %5").arg(i).arg(b).arg(s).arg(x).arg(y);
            });
        QObject::connect(
            &group, &NumberLED::MouseMove, [this](int i, int b, int s, float x, float y) {
                log << QStringLiteral("move %1 %2 %3 %4 %5").arg(i).arg(b).arg(s).arg(x).arg(y);
            });
        QObject::connect(&group, &NumberLED::Click,
                         [this](int i) { log << QStringLiteral("click %1").arg(i); });
        QObject::connect(&group, &NumberLED::DblClick,
                         [this](int i) { log << QStringLiteral("dblclick %1").arg(i); });
        QObject::connect(&group, &NumberLED::KeyDown, [this](int i, int code, int shift) {
            log << QStringLiteral("keydown %1 %2 %3").arg(i).arg(code).arg(shift);
        });
        QObject::connect(&group, &NumberLED::KeyPress, [this](int i, int ascii) {
            log << QStringLiteral("keypress %1 %2").arg(i).arg(ascii);
        });
        QObject::connect(&group, &NumberLED::KeyUp, [this](int i, int code, int shift) {
            log << QStringLiteral("keyup %1 %2 %3").arg(i).arg(code).arg(shift);
        });
    }

    // Goes through float because the signals carry float coordinates, so the text built here
    // matches the logged text.
    QString Twips(int pixels) const { return QString::number(float(PixelsToTwips(pixels))); }

    NumberLED group;
    QStringList log;
};

TEST_F(NumberLEDEvents, Keys) {
    QTest::keyClick(&group, Qt::Key_7);
    QTest::keyClick(&group, Qt::Key_Right);
    // The 7 has the same number, 55, as key code and as character. The arrow has no character and
    // so no keypress line.
    EXPECT_EQ(log, QStringList({"keydown 2 55 0", "keypress 2 55", "keyup 2 55 0", "keydown 2 39 0",
                                "keyup 2 39 0"}));
}

TEST_F(NumberLEDEvents, LeftClick) {
    QTest::mouseClick(&group, Qt::LeftButton, Qt::NoModifier, QPoint(4, 6));
    const QString at = Twips(4) + " " + Twips(6);
    // The click comes last, after the button is up, and carries the index alone.
    EXPECT_EQ(log, QStringList({"down 2 1 0 " + at, "up 2 1 0 " + at, "click 2"}));
}

TEST_F(NumberLEDEvents, OtherButtonsAndShift) {
    QTest::mouseClick(&group, Qt::RightButton, Qt::ShiftModifier, QPoint(1, 2));
    QTest::mousePress(&group, Qt::MiddleButton, Qt::ControlModifier, QPoint(3, 3));
    const QString a = Twips(1) + " " + Twips(2);
    const QString b = Twips(3) + " " + Twips(3);
    // Neither the right nor the middle button produces a click line. The middle one is pressed and
    // never released, so it leaves a single line with button 4 and the Ctrl mask 2.
    EXPECT_EQ(log, QStringList({"down 2 2 1 " + a, "up 2 2 1 " + a, "down 2 4 2 " + b}));
}

TEST_F(NumberLEDEvents, DoubleClickAndMove) {
    QTest::mouseDClick(&group, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // Looks only for the double click itself, since the press and release lines that come with it
    // are not the point here.
    EXPECT_TRUE(log.contains("dblclick 2"));
    log.clear();
    QTest::mouseMove(&group, QPoint(5, 7));
    // QTest::mouseMove takes no buttons or modifiers, so a move with the left button and Alt held
    // is built by hand. It is sent directly and handled before sendEvent returns, which makes its
    // line the last in the log whatever the earlier move added.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 7), QPointF(5, 7), Qt::NoButton, Qt::LeftButton,
                     Qt::AltModifier);
    QCoreApplication::sendEvent(&group, &move);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last(), "move 2 1 4 " + Twips(5) + " " + Twips(7));
}
