/*
 * Checks how a stored text is turned into an integer: only an optional minus sign followed by
 * ASCII digits counts, and only within limits that the caller passes. A refused text must give
 * nullopt, never a clamped or partly read number. The first test runs a table of texts with their
 * limits, the second tries digits from other scripts.
 */
#include "settingsvalue.h"

#include <QString>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Both limits belong to the range: with 0 and 599, the text "599" is accepted and "600" is not.
struct Case {
    const char* text;
    std::int32_t min;
    std::int32_t max;
    std::optional<std::int32_t> expected;
};

// With the full 32-bit range as limits, only overflow is left to refuse: "2147483647" passes and
// "2147483648", one more, must not wrap round to a negative number.
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

} // namespace

TEST(ParseStoredInteger, AcceptsOnlyPlainDecimalWithinLimits) {
    const Case cases[] = {
        // The forms the program writes.
        {"0", 0, 599, 0},
        {"599", 0, 599, 599},
        {"115", 1, 255, 115},
        {"16777215", 0, 0xFFFFFF, 0xFFFFFF},
        {"-1", -5, 5, -1},
        {"2147483647", kIntMin, kIntMax, kIntMax},
        {"-2147483648", kIntMin, kIntMax, kIntMin},
        // Harmless variants of the same number.
        {"007", 0, 599, 7},
        {"-0", 0, 599, 0},
        // Not a decimal integer.
        {"", 0, 599, std::nullopt},
        {"-", 0, 599, std::nullopt},
        {"abc", 0, 599, std::nullopt},
        {"12abc", 0, 599, std::nullopt},
        {"1e3", 0, 9999, std::nullopt},
        {"1.0", 0, 599, std::nullopt},
        {"0x10", 0, 599, std::nullopt},
        {"&H10", 0, 599, std::nullopt},
        {"+5", 0, 599, std::nullopt},
        {"--1", -5, 5, std::nullopt},
        {" 5", 0, 599, std::nullopt},
        {"5 ", 0, 599, std::nullopt},
        {"1 2", 0, 599, std::nullopt},
        {"\t5", 0, 599, std::nullopt},
        // Outside the limits.
        {"-1", 0, 599, std::nullopt},
        {"600", 0, 599, std::nullopt},
        {"0", 1, 255, std::nullopt},
        {"256", 1, 255, std::nullopt},
        {"2", 0, 1, std::nullopt},
        {"16777216", 0, 0xFFFFFF, std::nullopt},
        {"2147483648", kIntMin, kIntMax, std::nullopt},
        {"-2147483649", kIntMin, kIntMax, std::nullopt},
        {"4294967296", kIntMin, kIntMax, std::nullopt},
        {"99999999999999999999", kIntMin, kIntMax, std::nullopt},
        {"-99999999999999999999", kIntMin, kIntMax, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseStoredInteger(QString::fromUtf8(c.text), c.min, c.max), c.expected)
            << '"' << c.text << "\" in " << c.min << ".." << c.max;
}

TEST(ParseStoredInteger, RefusesDigitsOfOtherScripts) {
    // Arabic-Indic three, full-width five, superscript two: digits to Unicode, not to us.
    for (const char16_t* text : {u"\u0663", u"\uFF15", u"1\u00B2"})
        EXPECT_FALSE(ParseStoredInteger(QString::fromUtf16(text), 0, 599));
}
