/*
 * Tests the calculations behind the controls without creating a widget. Text is parsed into group
 * lengths and dividers, ArrangeGroups turns sizes and paddings into positions, and RenderCaption
 * turns a time and the dividers into digits and dot colours. Much of it checks one shared rule:
 * results must fit 16 bits, halves round to the even neighbour, and what does not fit throws
 * instead of wrapping.
 */
#include "captionrender.h"
#include "dividervalues.h"
#include "grouparrangement.h"
#include "grouplengths.h"
#include "int16.h"
#include "leadingnumber.h"
#include "plaindecimal.h"
#include "qtprinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tickset;

TEST(LeadingNumber, ReadsTheNumberATextStartsWith) {
    struct Case {
        const char* text;
        double expected;
    };
    // Reading stops at the first character that cannot continue the number, so 2e3 gives 2 and 1,5
    // gives 1. A lone sign or point has no digits and gives 0.
    const Case cases[] = {
        {"60", 60}, {".1", 0.1},      {"1.5x", 1.5}, {"  2", 2}, {"-3", -3}, {"+4", 4},
        {"", 0},    {"abc", 0},       {"x5", 0},     {"-", 0},   {".", 0},   {"7.", 7},
        {"1 0", 1}, {"0.001", 0.001}, {"2e3", 2},    {"1,5", 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(LeadingNumber, HugeDigitRunsBecomeInfinityAndTinyOnesZero) {
    EXPECT_TRUE(std::isinf(LeadingNumber(QString(400, u'9'))));
    EXPECT_EQ(LeadingNumber(QString(400, u'9').prepend(u'-')),
              -std::numeric_limits<double>::infinity());
    // A point, 400 zeros and a 1 make 1e-401, below the smallest double, so the result is exactly
    // 0.
    EXPECT_EQ(LeadingNumber(QString(400, u'0').prepend(u'.').append(u'1')), 0.0);
}

TEST(GroupLengths, SkipsPiecesWithoutPositivePlaces) {
    EXPECT_EQ(ParseGroupLengths("2,2"), (QList<int>{2, 2}));
    EXPECT_EQ(ParseGroupLengths("2,0,2"), (QList<int>{2, 2}));
    // 2.9 is cut to 2, not rounded to 3; the text, the negative and the empty piece vanish, so the
    // last 1 becomes the second group.
    EXPECT_EQ(ParseGroupLengths("2.9,abc,-1,,1"), (QList<int>{2, 1}));
    EXPECT_EQ(ParseGroupLengths("4,1"), (QList<int>{4, 1}));
    EXPECT_TRUE(ParseGroupLengths("0,x,").isEmpty());
    EXPECT_TRUE(ParseGroupLengths("").isEmpty());
}

TEST(GroupLengths, FivePlacesOverflowSixteenBits) {
    // Five places need a largest value of 99999, which is above 32767; four places need only 9999.
    EXPECT_THROW(ParseGroupLengths("2,5"), std::overflow_error);
    EXPECT_THROW(ParseGroupLengths("99999999999"), std::overflow_error);
    EXPECT_THROW(ParseGroupLengths(QString(400, u'9')), std::overflow_error);
    EXPECT_EQ(MaxForPlaces(1), 9);
    EXPECT_EQ(MaxForPlaces(4), 9999);
    EXPECT_THROW(MaxForPlaces(5), std::overflow_error);
}

TEST(GroupDividers, OneEntryPerPieceEmptyOnesIncluded) {
    EXPECT_EQ(ParseGroupDividers("60,1"), (QList<float>{60.0f, 1.0f}));
    EXPECT_EQ(ParseGroupDividers("1,.1"), (QList<float>{1.0f, 0.1f}));
    // Unlike lengths, unusable pieces stay as 0, because a divider belongs to a group by its
    // position and dropping one would shift the rest.
    EXPECT_EQ(ParseGroupDividers("60,,x,-2"), (QList<float>{60.0f, 0.0f, 0.0f, -2.0f}));
    EXPECT_TRUE(ParseGroupDividers("").isEmpty());
    // 1e60 is a finite double but lies beyond the largest float, about 3.4e38, so the narrowing
    // gives infinity.
    const QList<float> huge = ParseGroupDividers("1" + QString(60, u'0'));
    ASSERT_EQ(huge.size(), 1);
    EXPECT_EQ(huge[0], std::numeric_limits<float>::infinity());
}

TEST(Int16, RoundsHalfToEvenAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(ToInt16(2.5), 2);
    EXPECT_EQ(ToInt16(3.5), 4);
    EXPECT_EQ(ToInt16(-2.5), -2);
    EXPECT_EQ(ToInt16(1237.5), 1238);
    EXPECT_EQ(ToInt16(1236.5), 1236);
    EXPECT_EQ(ToInt16(32767.4), 32767);
    // Range is judged after rounding: -32768.5 goes to the even -32768 and fits, while 32767.5
    // goes to the even 32768 and does not.
    EXPECT_EQ(ToInt16(-32768.5), -32768);
    EXPECT_THROW(ToInt16(32767.5), std::overflow_error);
    EXPECT_THROW(ToInt16(-32769), std::overflow_error);
    EXPECT_THROW(ToInt16(std::nan("")), std::overflow_error);
    EXPECT_THROW(ToInt16(INFINITY), std::overflow_error);
    EXPECT_EQ(Int16Product(2, 16383), 32766);
    EXPECT_THROW(Int16Product(2, 16384), std::overflow_error);
    // 2185 x 15 = 32775, just over the limit; 2184 x 15 = 32760 would still fit.
    EXPECT_THROW(Int16Product(2185, 15), std::overflow_error);
}

namespace {
ArrangementInput TwoGroups(double firstWidth) {
    ArrangementInput in;
    in.PaddingH = 90;
    in.PaddingV = 90;
    in.PaddingD = 90;
    in.Size = 45;
    in.Dot = QSizeF(112.5, 112.5);
    in.Groups = {QSizeF(firstWidth, 675), QSizeF(855, 675)};
    return in;
}
} // namespace

TEST(ArrangeGroups, PlacesGroupsAndDotsInTwips) {
    const Arrangement a = ArrangeGroups(TwoGroups(855));
    ASSERT_EQ(a.Groups.size(), 2);
    ASSERT_EQ(a.Pairs.size(), 1);
    EXPECT_EQ(a.Groups[0], QPointF(90, 90));
    // 855 + 90 + 2 x 90 + 112.5 = 1237.5, a half rounded to the even 1238.
    EXPECT_EQ(a.Groups[1], QPointF(1238, 90));
    // Both dots start PaddingD after the first group's right edge, 945 + 90 = 1035. The top dot
    // begins at 165, 75 below the group's top; the bottom one spans 577.5 to 690, which ends 75
    // above the group's bottom at 765.
    EXPECT_EQ(a.Pairs[0].Top, QPointF(855 + 90 + 90, 90 + 45 * 15 / 9.0));
    EXPECT_EQ(a.Pairs[0].Bottom, QPointF(1035, 90 + 675 - 112.5 - 75));
    // x ends at 855 + 1238 + 180 + 112.5 = 2385.5 -> 2386.
    EXPECT_DOUBLE_EQ(a.Width, 2386 - 180 - 112.5 + 90);
    EXPECT_DOUBLE_EQ(a.Height, 675 + 180);
}

TEST(ArrangeGroups, HalfRoundsDownToEvenToo) {
    // 854 + 90 + 180 + 112.5 = 1236.5 -> 1236.
    EXPECT_EQ(ArrangeGroups(TwoGroups(854)).Groups[1], QPointF(1236, 90));
}

TEST(ArrangeGroups, SingleGroupHasNoPair) {
    ArrangementInput in = TwoGroups(855);
    in.Groups.removeLast();
    const Arrangement a = ArrangeGroups(in);
    EXPECT_TRUE(a.Pairs.isEmpty());
    // 90 + 855 + 180 + 112.5 = 1237.5 -> 1238; less the trailing gap, plus PaddingH.
    EXPECT_DOUBLE_EQ(a.Width, 1238 - 180 - 112.5 + 90);
}

TEST(ArrangeGroups, SixteenBitStepsOverflow) {
    struct Case {
        const char* what;
        void (*change)(ArrangementInput&);
    };
    // Each case breaks a different step. Doubling 16384 gives 32768. Forty groups advance x by
    // about 1147 each, to some 45900. PaddingV 16100 still doubles to 32200, but adding the 675 of
    // the group gives 32875.
    const Case cases[] = {
        {"2 x PaddingD", [](ArrangementInput& in) { in.PaddingD = 16384; }},
        {"2 x PaddingV", [](ArrangementInput& in) { in.PaddingV = 16384; }},
        {"Size x 15", [](ArrangementInput& in) { in.Size = 2185; }},
        {"running x",
         [](ArrangementInput& in) { in.Groups = QList<QSizeF>(40, QSizeF(855, 675)); }},
        {"width",
         [](ArrangementInput& in) {
             // With one group x reaches 16000 + 855 + 180 + 112.5, rounded to 17148, which fits.
             // Only the final width, 17148 - 292.5 + 16000 = 32855.5, is too large.
             in.PaddingH = 16000;
             in.Groups.removeLast();
         }},
        {"height", [](ArrangementInput& in) { in.PaddingV = 16100; }},
    };
    for (const Case& c : cases) {
        ArrangementInput in = TwoGroups(855);
        c.change(in);
        EXPECT_THROW(ArrangeGroups(in), std::overflow_error) << c.what;
    }
    ArrangementInput fits = TwoGroups(855);
    fits.PaddingH = 0;
    fits.PaddingD = 16000;
    fits.Groups = {QSizeF(100, 675)};
    // 0 + 100 + 32000 + 112.5 = 32212.5 -> 32212; width 32212 - 32000 - 112.5 = 99.5.
    EXPECT_DOUBLE_EQ(ArrangeGroups(fits).Width, 99.5);
}

namespace {
// The length of ShownValues sets the number of groups, so a test can have more groups than
// dividers.
CaptionInput Input(float caption, QList<float> dividers, int groups = 2) {
    CaptionInput in;
    in.Caption = caption;
    in.Dividers = dividers;
    in.ShownValues = QList<int>(groups, 0);
    in.BackColor = 0x000000;
    in.SeparatorColor = 0xFFFFFF;
    return in;
}
} // namespace

// 0.25 / 0.1 is 2.5 and goes to the even 2. The division has to be done in float: the floats
// nearest 0.35 and 0.1, divided in double, give about 3.4999999, which would round to 3 instead of
// 4.
TEST(RenderCaption, FractionalGroupsRoundHalfToEvenInSinglePrecision) {
    const CaptionPicture p = RenderCaption(Input(0.25f, {1.0f, 0.1f}));
    ASSERT_TRUE(p.Groups[1]);
    EXPECT_EQ(p.Groups[1]->Value, 2);
    EXPECT_EQ(p.Groups[1]->ValueKind, 0);
    EXPECT_EQ(p.Groups[1]->Decimals, 1);
    // 0.35 / 0.1 and 0.45 / 0.1 are 3.5 and 4.5 in single precision: both give 4.
    EXPECT_EQ(RenderCaption(Input(0.35f, {1.0f, 0.1f})).Groups[1]->Value, 4);
    EXPECT_EQ(RenderCaption(Input(0.45f, {1.0f, 0.1f})).Groups[1]->Value, 4);
}

TEST(RenderCaption, GroupsWithoutUsableDividerKeepWhatTheyShow) {
    CaptionInput in = Input(65, {60.0f, 0.0f}, 3);
    in.ShownValues = {7, 8, 9};
    const CaptionPicture p = RenderCaption(in);
    ASSERT_TRUE(p.Groups[0]);
    EXPECT_EQ(p.Groups[0]->Value, 1);
    // An empty entry means the group is left alone: one has the divider 0, the other no divider at
    // all, so 8 and 9 stay as shown.
    EXPECT_FALSE(p.Groups[1]);
    EXPECT_FALSE(p.Groups[2]);
    // Gap 1 has an entry (0, not >= 1: a point); gap 2 has none.
    ASSERT_TRUE(p.Pairs[0]);
    EXPECT_EQ(p.Pairs[0]->Top, 0x000000);
    EXPECT_EQ(p.Pairs[0]->Bottom, 0xFFFFFF);
    EXPECT_FALSE(p.Pairs[1]);
}

TEST(RenderCaption, FailuresAreOverflowAndInvalidArgument) {
    EXPECT_THROW(RenderCaption(Input(32768.0f * 60, {60.0f, 1.0f})), std::overflow_error);
    // The remainder 0.5 divided by 0.00001 is about 50000, too large for the second group,
    // although the first group's 5 is fine.
    EXPECT_THROW(RenderCaption(Input(5.5f, {1.0f, 0.00001f})), std::overflow_error);
    EXPECT_THROW(RenderCaption(Input(5, {1.0f, -0.1f})), std::invalid_argument);
    EXPECT_THROW(RenderCaption(Input(std::nanf(""), {1.0f})), std::overflow_error);
    EXPECT_THROW(RenderCaption(Input(INFINITY, {60.0f})), std::overflow_error);
    // Every negative divider is below 1, so it takes the fractional branch and is refused there.
    EXPECT_THROW(RenderCaption(Input(5, {-1.0f}, 1)), std::invalid_argument);
}

// The values stay negative instead of being clamped to 0, and both dots take the back colour.
TEST(RenderCaption, NegativeTimesGoDarkWithoutFailing) {
    const CaptionPicture p = RenderCaption(Input(-5, {60.0f, 1.0f}));
    EXPECT_LT(p.Groups[0]->Value, 0);
    EXPECT_LT(p.Groups[1]->Value, 0);
    EXPECT_EQ(p.Pairs[0]->Top, 0x000000);
    EXPECT_EQ(p.Pairs[0]->Bottom, 0x000000);
}

// The count is the whole part of -log10: 0.05 gives 1.3, so 1, and 0.25 gives 0.6, so 0. The float
// 0.001 lies slightly above the true value, so cutting its logarithm in double precision would
// give 2, not 3.
TEST(DecimalPlaces, ExactForPowersOfTen) {
    EXPECT_EQ(DecimalPlaces(0.1f), 1);
    EXPECT_EQ(DecimalPlaces(0.01f), 2);
    EXPECT_EQ(DecimalPlaces(0.001f), 3);
    EXPECT_EQ(DecimalPlaces(0.0001f), 4);
    EXPECT_EQ(DecimalPlaces(0.5f), 0);
    EXPECT_EQ(DecimalPlaces(0.05f), 1);
    EXPECT_EQ(DecimalPlaces(0.25f), 0);
    EXPECT_THROW(DecimalPlaces(-0.1f), std::invalid_argument);
}

TEST(PlainDecimal, ShowsSecondsWithoutTrailingZeros) {
    EXPECT_EQ(PlainDecimal(Seconds::FromTenths(123)), "12.3");
    EXPECT_EQ(PlainDecimal(Seconds::FromWhole(65)), "65");
    EXPECT_EQ(PlainDecimal(Seconds()), "0");
    EXPECT_EQ(PlainDecimal(Seconds::FromTicks(500)), "0.05");
    EXPECT_EQ(PlainDecimal(Seconds::FromTicks(12345)), "1.2345");
    EXPECT_EQ(PlainDecimal(Seconds::FromTicks(-5000)), "-0.5");
    // The smallest 64-bit value has no positive counterpart, so the digits cannot be had by simply
    // negating it first.
    EXPECT_EQ(PlainDecimal(Seconds::FromTicks(std::numeric_limits<std::int64_t>::min())),
              "-922337203685477.5808");
}
