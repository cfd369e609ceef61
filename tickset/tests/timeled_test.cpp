/*
 * Checks a display of digit groups with a pair of dots between neighbours. The dividers split the
 * caption over the groups, and the dots are coloured as colon, point or plain background; the
 * tests set properties and read the child widgets back through LedView. Lengths, paddings, Size
 * and digit style decide the layout, in twips held to 16 bits. Setting dividers alone redraws
 * nothing, so tests that want them shown set the caption afterwards. A change that throws has to
 * leave the snapshot as it was.
 */
#include "ledview.h"
#include "qtprinters.h"
#include "tickset/timeled.h"

#include "int16.h"
#include "twips.h"

#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Tickset;
using enum TimeLED::LEDTypeEnum;
using enum TimeLED::DigitRatioEnum;
using LedView::Dots;
using LedView::Groups;

namespace {

constexpr int Black = 0x000000;
constexpr int White = 0xFFFFFF;
// Value of a group that shows nothing, such as the minutes when the caption is below 60.
constexpr int Dark = -1;

struct PairColor {
    int Top;
    int Bottom;
};

// The two fill colours tell the separators apart. The predicates below need BackColor and
// SeparatorColor to differ, or a colon and a hidden pair would look alike.
PairColor Pair(const TimeLED& led, int k) {
    return {Dots(led, "shpTop").at(k).FillColor, Dots(led, "shpBottom").at(k).FillColor};
}

bool IsColon(const TimeLED& led, int k) {
    const PairColor p = Pair(led, k);
    return p.Top == led.SeparatorColor() && p.Bottom == led.SeparatorColor();
}
bool IsPoint(const TimeLED& led, int k) {
    const PairColor p = Pair(led, k);
    return p.Top == led.BackColor() && p.Bottom == led.SeparatorColor();
}
// Hidden here means painted in the background colour; the widgets themselves may still be visible.
// The test of a lone group checks Visible instead.
bool IsHidden(const TimeLED& led, int k) {
    const PairColor p = Pair(led, k);
    return p.Top == led.BackColor() && p.Bottom == led.BackColor();
}

// Widgets measure in whole pixels and the layout adds up twips, so measured sizes are converted
// before they enter a sum: 45 pixels are 675 twips.
double TwipsOf(int pixels) {
    return PixelsToTwips(pixels);
}

} // namespace

// ---- a newly placed display

TEST(TimeLED, NewDisplayShowsDarkMinutesAndZeroSeconds) {
    TimeLED led;
    EXPECT_EQ(led.BackColor(), 0);
    EXPECT_EQ(led.LitColor(), 33023);
    EXPECT_EQ(led.SeparatorColor(), 0xFFFFFF);
    EXPECT_EQ(led.DigitRatio(), Size_H7_W4);
    EXPECT_EQ(led.LEDType(), Lumiseg);
    EXPECT_EQ(led.PaddingH(), 90);
    EXPECT_EQ(led.PaddingV(), 90);
    EXPECT_EQ(led.PaddingI(), 90);
    EXPECT_EQ(led.PaddingD(), 90);
    EXPECT_TRUE(led.ShowSeparators());
    EXPECT_EQ(led.Size(), 45);
    EXPECT_EQ(led.GroupLengths(), "2,2");
    EXPECT_EQ(led.GroupDividers(), "60,1");
    EXPECT_EQ(led.DividerValues(), (QList<float>{60.0f, 1.0f}));
    EXPECT_EQ(led.Caption(), 0.0f);

    const QList<LedView::Group> groups = Groups(led);
    ASSERT_EQ(groups.size(), 2);
    // Caption 0 has no minutes, so group 0 is dark, while the last group still shows a 0.
    EXPECT_EQ(groups[0].Value, Dark);
    EXPECT_EQ(groups[1].Value, 0);
    EXPECT_FALSE(groups[1].LeadingZeros);
    for (const LedView::Group& g : groups) {
        EXPECT_EQ(g.Max, 99);
        EXPECT_EQ(g.LitColor, 33023);
        EXPECT_EQ(g.BackColor, 0);
        EXPECT_EQ(g.Size, 45);
        EXPECT_EQ(g.DigitRatio, 74);
        EXPECT_EQ(g.PaddingI, 90);
    }
    ASSERT_EQ(Dots(led, "shpTop").size(), 1);
    EXPECT_TRUE(IsHidden(led, 0));
    EXPECT_EQ(Dots(led, "shpTop")[0].Twips.size(), QSizeF(112.5, 112.5));
}

// ---- rendering: the table of examples, GroupLengths "2,2"

struct RenderCase {
    // Inputs come first, then what groups 0 and 1 and the pair between them must show. In the
    // table a valueKind1 of 0 goes with a divider below 1 and one decimal, and 1 goes with whole
    // numbers.
    const char* dividers;
    float caption;
    int value0;
    bool leadingZeros0;
    int value1;
    bool leadingZeros1;
    int valueKind1;
    enum { Colon, Point, None } separator;
};

class RenderTable : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderTable, GroupsAndSeparatorFollowTheCaption) {
    const RenderCase& c = GetParam();
    TimeLED led;
    led.setGroupDividers(c.dividers);
    // Has to follow the dividers, since it is the caption that draws with them.
    led.setCaption(c.caption);

    const QList<LedView::Group> g = Groups(led);
    ASSERT_EQ(g.size(), 2);
    if (c.value0 < 0)
        EXPECT_LT(g[0].Value, 0);
    else
        EXPECT_EQ(g[0].Value, c.value0);
    EXPECT_EQ(g[0].LeadingZeros, c.leadingZeros0);
    EXPECT_EQ(g[1].Value, c.value1);
    EXPECT_EQ(g[1].LeadingZeros, c.leadingZeros1);
    EXPECT_EQ(g[1].ValueKind, c.valueKind1);
    if (c.valueKind1 == 0) {
        EXPECT_EQ(g[1].Decimals, 1);
    }
    switch (c.separator) {
    case RenderCase::Colon:
        EXPECT_TRUE(IsColon(led, 0));
        break;
    case RenderCase::Point:
        EXPECT_TRUE(IsPoint(led, 0));
        break;
    case RenderCase::None:
        EXPECT_TRUE(IsHidden(led, 0));
        break;
    }
    EXPECT_EQ(led.Caption(), c.caption);
}

// 65 over "60,1" gives 1 and a rest of 5, padded to 05. 3600 gives 60 minutes, as there is no
// group to carry into. With "1,.1", 0.25 leaves 2.5 tenths, cut to 2. Below a minute the first
// group goes dark and the colon is hidden, but 0.5 keeps its leading 0 and its point.
INSTANTIATE_TEST_SUITE_P(
    Examples, RenderTable,
    ::testing::Values(RenderCase{"60,1", 65, 1, false, 5, true, 1, RenderCase::Colon},
                      RenderCase{"60,1", 5, Dark, false, 5, false, 1, RenderCase::None},
                      RenderCase{"60,1", 0, Dark, false, 0, false, 1, RenderCase::None},
                      RenderCase{"60,1", 3600, 60, false, 0, true, 1, RenderCase::Colon},
                      RenderCase{"1,.1", 59.9f, 59, false, 9, false, 0, RenderCase::Point},
                      RenderCase{"1,.1", 0.5f, 0, false, 5, false, 0, RenderCase::Point},
                      RenderCase{"1,.1", 0.25f, 0, false, 2, false, 0, RenderCase::Point}));

TEST(TimeLED, CaptionReadsBackWhatWasSet) {
    TimeLED led;
    led.setGroupDividers("1,.1");
    led.setCaption(59.95f);
    // The digits show 59.9, but the caption itself is kept uncut.
    EXPECT_EQ(led.Caption(), 59.95f);
    EXPECT_EQ(led.property("Caption").toFloat(), 59.95f);
}

TEST(TimeLED, FewerDividersThanGroupsLeaveTheRestAsTheyWere) {
    TimeLED led;
    led.setGroupLengths("2,2,2");
    led.setCaption(3725); // "60,1": 62 and 5; group 2 has no divider
    const QList<LedView::Group> g = Groups(led);
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(g[0].Value, 62);
    EXPECT_EQ(g[1].Value, 5);
    // Group 2 was created as a copy of group 0 (dark then) and stays so; so does pair 1.
    EXPECT_EQ(g[2].Value, Dark);
    EXPECT_TRUE(IsColon(led, 0));
    EXPECT_TRUE(IsHidden(led, 1));
}

TEST(TimeLED, ZeroOrNonNumericDividerLeavesItsGroupAlone) {
    // The second piece is a zero, a non-number and an empty text in turn. The first stays 60, so
    // 125 puts 2 in group 0.
    for (const char* dividers : {"60,0", "60,x", "60,"}) {
        TimeLED led;
        led.setCaption(65); // 1:05
        led.setGroupDividers(dividers);
        led.setCaption(125);
        const QList<LedView::Group> g = Groups(led);
        EXPECT_EQ(g[0].Value, 2) << dividers;
        EXPECT_EQ(g[1].Value, 5) << dividers;
        EXPECT_TRUE(g[1].LeadingZeros) << dividers;
    }
}

TEST(TimeLED, ChangingDividersAloneChangesNothingShown) {
    TimeLED led;
    led.setCaption(65);
    const QStringList before = LedView::Snapshot(led);
    led.setGroupDividers("1,.1");
    QStringList after = LedView::Snapshot(led);
    // The parsed values change with the text, so their line is taken out of both snapshots and the
    // new text is put into the expected one; the rest must match line for line.
    after.removeIf([](const QString& line) { return line.startsWith("dividers"); });
    QStringList expected = before;
    expected.removeIf([](const QString& line) { return line.startsWith("dividers"); });
    for (QString& line : expected)
        line.replace("GroupDividers=60,1", "GroupDividers=1,.1");
    EXPECT_EQ(after, expected);
    EXPECT_EQ(led.DividerValues(), (QList<float>{1.0f, 0.1f}));
}

TEST(TimeLED, SameCaptionAfterNewDividersIsShownAfresh) {
    TimeLED led;
    led.setCaption(65);
    led.setGroupDividers("1,.1");
    led.setCaption(65);
    const QList<LedView::Group> g = Groups(led);
    // The number is the same, yet it is not skipped: with a divider of 1, all 65 go to group 0 and
    // 0 tenths follow the point.
    EXPECT_EQ(g[0].Value, 65);
    EXPECT_EQ(g[1].Value, 0);
    EXPECT_EQ(g[1].ValueKind, 0);
    EXPECT_TRUE(IsPoint(led, 0));
}

TEST(TimeLED, ShowSeparatorsUnchangedRendersNothing) {
    TimeLED led;
    led.setCaption(65);
    led.setGroupDividers("1,.1");
    // Already true, so nothing is drawn and 1:05 stays on show. The switch to false is a real
    // change and draws 65 with the new dividers.
    led.setShowSeparators(true);
    EXPECT_EQ(Groups(led)[0].Value, 1); // still 1:05
    EXPECT_TRUE(IsColon(led, 0));
    led.setShowSeparators(false);
    EXPECT_EQ(Groups(led)[0].Value, 65);
    EXPECT_TRUE(IsHidden(led, 0));
}

TEST(TimeLED, SeparatorColorRendersAgain) {
    TimeLED led;
    led.setCaption(65);
    QSignalSpy spy(&led, &TimeLED::SeparatorColorChanged);
    led.setSeparatorColor(0x00FF00);
    EXPECT_EQ(Pair(led, 0).Top, 0x00FF00);
    EXPECT_EQ(Pair(led, 0).Bottom, 0x00FF00);
    EXPECT_EQ(spy.count(), 1);
}

TEST(TimeLED, BackColorReachesHiddenDotsAtOnce) {
    TimeLED led;
    led.setGroupLengths("2,2,2"); // pair 1 has no divider entry and is never coloured
    led.setCaption(5);
    ASSERT_TRUE(IsHidden(led, 0));
    // Drawing the caption does not reach pair 1, so the new background has to be painted on the
    // dots directly; otherwise they would stand out in the old colour.
    led.setBackColor(0x123456);
    EXPECT_EQ(Pair(led, 0).Top, 0x123456);
    EXPECT_EQ(Pair(led, 0).Bottom, 0x123456);
    EXPECT_EQ(Pair(led, 1).Top, 0x123456);
    EXPECT_EQ(Pair(led, 1).Bottom, 0x123456);
    for (const LedView::Group& g : Groups(led))
        EXPECT_EQ(g.BackColor, 0x123456);
}

TEST(TimeLED, LitColorSetBeforeGroupsGrowLightsTheNewGroups) {
    TimeLED led;
    led.setLitColor(0x00FF00);
    led.setGroupLengths("2,2,2,2");
    const QList<LedView::Group> g = Groups(led);
    ASSERT_EQ(g.size(), 4);
    for (const LedView::Group& group : g)
        EXPECT_EQ(group.LitColor, 0x00FF00);
}

// ---- groups and pairs

TEST(TimeLED, GroupLengthsBuildGroupsAndPairs) {
    struct Case {
        const char* lengths;
        QList<int> maxes;
        int pairs;
    };
    // Max is the largest number of that many digits. Pieces of 0, x and -1 are skipped and 2.7
    // counts as 2, so "2.7,x,-1,1" makes groups of two digits and one. Pairs number one fewer than
    // groups, but pair 0 stays even for a single group.
    const Case cases[] = {
        {"2,2", {99, 99}, 1}, {"2,0,2", {99, 99}, 1},     {"1,2,3,4", {9, 99, 999, 9999}, 3},
        {"3", {999}, 1},      {"2.7,x,-1,1", {99, 9}, 1}, {"2,2,2", {99, 99, 99}, 2},
    };
    for (const Case& c : cases) {
        TimeLED led;
        // Starts from a single group, so that "2,2", the default, is a real change too.
        led.setGroupLengths("1");
        led.setGroupLengths(c.lengths);
        EXPECT_EQ(led.GroupLengths(), c.lengths);
        const QList<LedView::Group> g = Groups(led);
        ASSERT_EQ(g.size(), c.maxes.size()) << c.lengths;
        for (qsizetype i = 0; i < g.size(); ++i) {
            EXPECT_EQ(g[i].Max, c.maxes[i]) << c.lengths << " group " << i;
            EXPECT_EQ(g[i].LeadingZeros, i != 0) << c.lengths << " group " << i;
        }
        EXPECT_EQ(Dots(led, "shpTop").size(), c.pairs) << c.lengths;
        EXPECT_EQ(Dots(led, "shpBottom").size(), c.pairs) << c.lengths;
    }
}

TEST(TimeLED, SkippedPiecesTakeNoDividerEntry) {
    TimeLED led;
    led.setGroupLengths("2,0,2");
    led.setCaption(65);
    // Divider entries are matched with the groups made, not with the pieces of the text. If the 0
    // took the entry 1, the second group would have none.
    EXPECT_EQ(Groups(led)[0].Value, 1);
    EXPECT_EQ(Groups(led)[1].Value, 5);
}

TEST(TimeLED, NoPositivePieceLeavesGroupZeroAlone) {
    TimeLED led;
    led.setGroupLengths("3,2,2");
    led.setCaption(65);
    // No piece is usable, so groups 1 and 2 go, and group 0 keeps its three digits and its 1
    // minute.
    led.setGroupLengths("0,abc,");
    const QList<LedView::Group> g = Groups(led);
    ASSERT_EQ(g.size(), 1);
    EXPECT_EQ(g[0].Max, 999);
    EXPECT_EQ(g[0].Value, 1);
    ASSERT_EQ(Dots(led, "shpTop").size(), 1);
    // A lone group has no gap: pair 0 is hidden.
    EXPECT_FALSE(Dots(led, "shpTop")[0].Visible);
    EXPECT_FALSE(Dots(led, "shpBottom")[0].Visible);
    led.setGroupLengths("2,2");
    EXPECT_TRUE(Dots(led, "shpTop")[0].Visible);
}

TEST(TimeLED, ShrinkingRemovesTheLastGroupAndPair) {
    TimeLED led;
    led.setGroupLengths("2,2,2");
    ASSERT_EQ(LedView::GroupWidgets(led).size(), 3);
    led.setGroupLengths("2,2");
    EXPECT_EQ(LedView::GroupWidgets(led).size(), 2);
    EXPECT_EQ(led.GroupCount(), 2);
    EXPECT_EQ(Dots(led, "shpTop").size(), 1);
    EXPECT_EQ(Dots(led, "shpBottom").size(), 1);
    // Two groups and two dots. findChildren() searches at all depths and would still find a widget
    // that was merely hidden or waiting for deleteLater().
    EXPECT_EQ(led.findChildren<QWidget*>().size(), 4);
}

TEST(TimeLED, GroupsAndDotsCarryTheirIndex) {
    TimeLED led;
    led.setGroupLengths("1,1,1,1");
    const QList<QWidget*> groups = LedView::GroupWidgets(led);
    for (int i = 0; i < groups.size(); ++i)
        EXPECT_EQ(groups[i]->property("Index").toInt(), i);
    for (const char* name : {"shpTop", "shpBottom"}) {
        const QList<QWidget*> dots = led.findChildren<QWidget*>(name);
        ASSERT_EQ(dots.size(), 3);
        QList<int> indexes;
        for (QWidget* dot : dots)
            indexes.append(dot->property("Index").toInt());
        std::sort(indexes.begin(), indexes.end());
        EXPECT_EQ(indexes, (QList<int>{0, 1, 2}));
    }
}

// ---- layout

TEST(TimeLED, ArrangementFollowsTheMeasuredGroups) {
    TimeLED led;
    led.setGroupLengths("2,3,1");
    const QList<QWidget*> groups = LedView::GroupWidgets(led);
    const QList<LedView::Dot> tops = Dots(led, "shpTop");
    const QList<LedView::Dot> bottoms = Dots(led, "shpBottom");
    ASSERT_EQ(groups.size(), 3);
    // The side of a dot, 112.5 twips. The inset below, 75 twips, keeps the upper dot off the
    // group's top edge and the lower one off its bottom edge.
    const double w0 = 2.5 * 45;
    const double inset = 45 * 15 / 9.0;
    int x = 90;
    for (int i = 0; i < 3; ++i) {
        const double width = TwipsOf(groups[i]->width());
        const double height = TwipsOf(groups[i]->height());
        EXPECT_EQ(led.GroupTwipsPosition(i), QPointF(x, 90));
        EXPECT_EQ(groups[i]->pos(), QPoint(TwipsToPixels(x), TwipsToPixels(90)));
        if (i < 2) {
            EXPECT_EQ(tops[i].Twips, QRectF(width + x + 90, 90 + inset, w0, w0));
            EXPECT_EQ(bottoms[i].Twips, QRectF(width + x + 90, 90 + height - w0 - inset, w0, w0));
        }
        // The next group starts after PaddingD, the dot and PaddingD again: 90 + 112.5 + 90. The
        // sum is brought to a 16-bit whole number at each step, so its rounding carries on into
        // later positions.
        x = ToInt16(width + x + 180 + w0);
    }
    // x now stands one gap past the last group, so the gap is taken off and the right margin,
    // PaddingH, added.
    EXPECT_DOUBLE_EQ(led.TwipsWidth(), x - 180 - w0 + 90);
    EXPECT_DOUBLE_EQ(led.TwipsHeight(), TwipsOf(groups[0]->height()) + 180);
    EXPECT_EQ(led.size(), QSize(TwipsToPixels(led.TwipsWidth()), TwipsToPixels(led.TwipsHeight())));
    EXPECT_EQ(led.sizeHint(), led.size());
}

TEST(TimeLED, PaddingsMoveEverything) {
    TimeLED led;
    led.setPaddingH(300);
    led.setPaddingV(150);
    led.setPaddingD(45);
    const double width0 = TwipsOf(LedView::GroupWidgets(led)[0]->width());
    EXPECT_EQ(led.GroupTwipsPosition(0), QPointF(300, 150));
    // PaddingD counts twice in the gap between groups, 2 x 45 = 90, but once ahead of the dot.
    EXPECT_EQ(led.GroupTwipsPosition(1).x(), ToInt16(width0 + 300 + 90 + 112.5));
    EXPECT_EQ(Dots(led, "shpTop")[0].Twips.topLeft(), QPointF(width0 + 300 + 45, 150 + 75));
    EXPECT_DOUBLE_EQ(led.TwipsHeight(), 675 + 300);
}

TEST(TimeLED, NegativePaddingsAreIgnored) {
    TimeLED led;
    const QStringList before = LedView::Snapshot(led);
    QSignalSpy spy(&led, &TimeLED::PaddingHChanged);
    led.setPaddingH(-1);
    led.setPaddingV(-5);
    led.setPaddingD(-90);
    led.setPaddingI(-2);
    // A negative padding is dropped without an exception, unlike one that is too large, which
    // throws.
    EXPECT_EQ(LedView::Snapshot(led), before);
    EXPECT_EQ(spy.count(), 0);
}

TEST(TimeLED, PaddingIReachesEveryGroup) {
    TimeLED led;
    const double before = led.TwipsWidth();
    led.setPaddingI(300);
    for (const LedView::Group& g : Groups(led))
        EXPECT_EQ(g.PaddingI, 300);
    // PaddingI is handed to the groups and widens the display through their measured widths.
    EXPECT_GT(led.TwipsWidth(), before);
}

TEST(TimeLED, SizeBelowNineIsIgnoredAndNineApplied) {
    TimeLED led;
    const QStringList before = LedView::Snapshot(led);
    led.setSize(8);
    EXPECT_EQ(LedView::Snapshot(led), before);
    led.setSize(9);
    EXPECT_EQ(led.Size(), 9);
    for (const LedView::Group& g : Groups(led))
        EXPECT_EQ(g.Size, 9);
    // At the smallest accepted Size a dot is 2.5 x 9 = 22.5 twips wide and its inset is 9 x 15 / 9
    // = 15.
    EXPECT_EQ(Dots(led, "shpTop")[0].Twips.size(), QSizeF(22.5, 22.5));
    EXPECT_EQ(Dots(led, "shpBottom")[0].Twips.size(), QSizeF(22.5, 22.5));
    EXPECT_EQ(Dots(led, "shpTop")[0].Twips.top(), 90 + 9 * 15 / 9.0);
    EXPECT_DOUBLE_EQ(led.TwipsHeight(), TwipsOf(LedView::GroupWidgets(led)[0]->height()) + 180);
}

TEST(TimeLED, DigitStyleChangesRearrangeAtOnce) {
    TimeLED led;
    const double narrow = led.TwipsWidth();
    led.setDigitRatio(Size_H5_W3);
    for (const LedView::Group& g : Groups(led))
        EXPECT_EQ(g.DigitRatio, 53);
    const double width0 = TwipsOf(LedView::GroupWidgets(led)[0]->width());
    EXPECT_GT(led.TwipsWidth(), narrow);
    // Group 1 follows the new width of group 0. Positions left over from the narrower cells would
    // make the group overlap its dots.
    EXPECT_EQ(led.GroupTwipsPosition(1).x(), ToInt16(width0 + 90 + 180 + 112.5));
    EXPECT_EQ(Dots(led, "shpTop")[0].Twips.left(), width0 + 180);

    led.setLEDType(CircleLED);
    for (const LedView::Group& g : Groups(led))
        EXPECT_EQ(g.LEDType, 1);
}

// ---- failures change nothing

TEST(TimeLED, FailedChangesLeaveTheDisplayExactlyAsItWas) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing and work on the
        // display passed in.
        void (*change)(TimeLED&);
        bool overflow;
    };
    // The upper limit is 32767. 2 x 16384 is 32768, 2 x 16100 + 675 is 32875, 2185 x 15 is 32775,
    // and 32768 minutes are one too many. A PaddingH of 16000 fits by itself, but not twice with
    // the groups between. The negative divider is the case that throws invalid_argument.
    const Case cases[] = {
        {"five-place group", [](TimeLED& l) { l.setGroupLengths("2,99999"); }, true},
        {"too many groups", [](TimeLED& l) { l.setGroupLengths(QString("4,").repeated(30)); },
         true},
        {"2 x PaddingD", [](TimeLED& l) { l.setPaddingD(16384); }, true},
        {"PaddingH beyond 16 bits", [](TimeLED& l) { l.setPaddingH(40000); }, true},
        {"wide PaddingH", [](TimeLED& l) { l.setPaddingH(16000); }, true},
        {"tall PaddingV", [](TimeLED& l) { l.setPaddingV(16100); }, true},
        {"huge PaddingI", [](TimeLED& l) { l.setPaddingI(30000); }, true},
        {"Size x 15", [](TimeLED& l) { l.setSize(2185); }, true},
        {"Size beyond 16 bits", [](TimeLED& l) { l.setSize(70000); }, true},
        {"minutes beyond 16 bits", [](TimeLED& l) { l.setCaption(32768.0f * 60); }, true},
        {"not a number", [](TimeLED& l) { l.setCaption(std::nanf("")); }, true},
        {"negative divider",
         [](TimeLED& l) {
             // Accepted as it is; the throw comes when the caption is shown with it.
             l.setGroupDividers("1,-.1");
             l.setCaption(5);
         },
         false},
    };
    for (const Case& c : cases) {
        TimeLED led;
        // Differs from a new display's caption, so a failure that fell back to the defaults would
        // be noticed.
        led.setCaption(65);
        QStringList before = LedView::Snapshot(led);
        if (c.overflow)
            EXPECT_THROW(c.change(led), std::overflow_error) << c.what;
        else
            EXPECT_THROW(c.change(led), std::invalid_argument) << c.what;
        QStringList after = LedView::Snapshot(led);
        if (!c.overflow) {
            // Only the dividers themselves were set before the failing Caption.
            after.removeIf([](const QString& s) { return s.startsWith("dividers"); });
            before.removeIf([](const QString& s) { return s.startsWith("dividers"); });
            for (QString& line : after)
                line.replace("GroupDividers=1,-.1", "GroupDividers=60,1");
        }
        EXPECT_EQ(after, before) << c.what;
    }
}

TEST(TimeLED, DigitRatioThatWouldOverflowTheLayoutChangesNothing) {
    TimeLED led;
    led.setGroupLengths("4,4");
    led.setSize(200);
    // Widen the margin until the layout just fits; the wider 5:3 cell then cannot.
    int padding = 0;
    // The exception is what ends this loop. padding grows after a call that succeeded, so at the
    // throw it holds the last accepted margin, which the display must still report.
    try {
        for (;; padding += 50)
            led.setPaddingH(padding + 50);
    } catch (const std::overflow_error&) {
    }
    ASSERT_EQ(led.PaddingH(), padding);
    const QStringList before = LedView::Snapshot(led);
    EXPECT_THROW(led.setDigitRatio(Size_H5_W3), std::overflow_error);
    EXPECT_EQ(LedView::Snapshot(led), before);
    EXPECT_EQ(led.DigitRatio(), Size_H7_W4);
}

TEST(TimeLED, BackColorWithAnUnshowableCaptionChangesNothing) {
    TimeLED led;
    led.setCaption(5);
    led.setGroupDividers("1,-.1");
    const QStringList before = LedView::Snapshot(led);
    // A new background draws the caption again, which the divider -.1 does not allow, so the
    // colour must not stay on groups or dots either.
    EXPECT_THROW(led.setBackColor(0x0000FF), std::invalid_argument);
    EXPECT_EQ(LedView::Snapshot(led), before);
    led.setGroupDividers("1,.1");
    led.setBackColor(0x0000FF);
    EXPECT_EQ(led.BackColor(), 0x0000FF);
}

// ---- properties by name and notifications

TEST(TimeLED, PropertiesByName) {
    TimeLED led;
    // The caption comes after the dividers, so 7.5 is drawn as 7 and 5 tenths.
    const QList<std::pair<const char*, QVariant>> values = {
        {"PaddingD", 30},
        {"PaddingH", 60},
        {"PaddingV", 45},
        {"PaddingI", 20},
        {"BackColor", 0x102030},
        {"LitColor", 0x00FF00},
        {"Size", 60},
        {"LEDType", 1},
        {"DigitRatio", 95},
        {"GroupLengths", "1,2"},
        {"GroupDividers", "1,.1"},
        {"ShowSeparators", false},
        {"SeparatorColor", 0x0000FF},
        {"Caption", 7.5f},
    };
    for (const auto& [name, value] : values) {
        // setProperty() returns false for a name that is not a declared property, although it
        // stores the value dynamically, so a misspelt name fails here.
        EXPECT_TRUE(led.setProperty(name, value)) << name;
        EXPECT_EQ(led.property(name), value) << name;
    }
    EXPECT_EQ(Groups(led)[0].Value, 7);
    EXPECT_EQ(Groups(led)[1].Value, 5);
}

TEST(TimeLED, SettersSignalOnlyRealChanges) {
    TimeLED led;
    QSignalSpy size(&led, &TimeLED::SizeChanged);
    QSignalSpy caption(&led, &TimeLED::CaptionChanged);
    QSignalSpy lengths(&led, &TimeLED::GroupLengthsChanged);
    // 45, 0 and "2,2" are the starting values and the second 50 is a repeat, which leaves one real
    // change for each of the three spies.
    led.setSize(45);
    led.setSize(50);
    led.setSize(50);
    led.setCaption(0);
    led.setCaption(12);
    led.setGroupLengths("2,2");
    led.setGroupLengths("3");
    EXPECT_EQ(size.count(), 1);
    EXPECT_EQ(caption.count(), 1);
    EXPECT_EQ(lengths.count(), 1);
}
