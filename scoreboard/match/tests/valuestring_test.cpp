#include "valuestring.h"

#include <QString>

#include <gtest/gtest.h>

using namespace valuestring;

TEST(ValueString, IntegerPartAtStartReadsLikeANumberPrefix) {
    const struct {
        const char* text;
        std::int64_t expected;
    } cases[] = {
        {"", 0},
        {"abc", 0},
        {"7", 7},
        {"007", 7},
        {"12+", 12},
        {"  42x", 42},
        {"+5", 5},
        {"-5", -5},
        {"1.9", 1},
        {"-1.5", -2},
        {"-0.5", -1},
        {"-2.0", -2},
        {"3.", 3},
        {"+-3", 0},
        {"1 2", 1},
        {"99999999999999999999999999", Saturation},
        {"-99999999999999999999999999", -Saturation},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IntegerPartAtStart(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(ValueString, NewValueFollowsTheFirstCharacter) {
    const int clear = 'c';
    const struct {
        std::int64_t current;
        const char* request;
        std::optional<std::int64_t> expected;
    } cases[] = {
        {5, "c", -1},
        {5, "cat", -1},
        {5, "007", 7},
        {5, "12+", 12},
        {5, "+1", 6},
        {5, "+-3", 2},
        {5, "-1", 4},
        {0, "-1", -1},
        {5, "--2", 7},
        {5, "+", 5},
        {5, "", std::nullopt},
        {5, "x", std::nullopt},
        {5, " 3", std::nullopt},
        {5, "C", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewValue(c.current, QString::fromLatin1(c.request), clear), c.expected)
            << c.request;
}

TEST(ValueString, ClearKeyOnADigitWinsOverTheValue) {
    EXPECT_EQ(NewValue(5, u"7", '7'), -1);
    EXPECT_EQ(NewValue(5, u"8", '7'), 8);
}

TEST(ValueString, HugeStepsSaturateInsteadOfOverflowing) {
    const QString huge = QStringLiteral("+") + QString(400, u'9');
    EXPECT_EQ(NewValue(Saturation, huge, 'c'), Saturation);
    EXPECT_EQ(NewValue(-Saturation, QStringLiteral("-") + QString(400, u'9'), 'c'), -Saturation);
}

TEST(ValueString, DisplayedValueJoinsLitDigitsFromTheTop) {
    EXPECT_EQ(DisplayedValue({2, 1, -1}), 12);
    EXPECT_EQ(DisplayedValue({-1, -1, -1}), 0);
    EXPECT_EQ(DisplayedValue({5, -1, 1}), 15); // a dark digit in the middle is skipped
    EXPECT_EQ(DisplayedValue({0}), 0);
}

TEST(ValueString, CaptionsStandRightAlignedWithoutLeadingZeros) {
    EXPECT_EQ(CaptionsFor(12, 3), (QList<int>{2, 1, -1}));
    EXPECT_EQ(CaptionsFor(0, 3), (QList<int>{0, -1, -1}));
    EXPECT_EQ(CaptionsFor(-1, 2), (QList<int>{-1, -1}));
    EXPECT_EQ(CaptionsFor(12345, 3), (QList<int>{5, 4, 3})); // the rightmost places
}

TEST(ValueString, SignedStepNeedsASignThenAWholeNumber) {
    const struct {
        const char* entry;
        bool step;
    } cases[] = {{"+3", true},  {"-3", true},   {"++5", true}, {"+-5", true}, {"+", false},
                 {"++", false}, {"+3a", false}, {"3+", false}, {"12", false}, {"+ 3", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsSignedStep(QString::fromLatin1(c.entry)), c.step) << c.entry;
}
