#include "glyphs.h"

#include <gtest/gtest.h>

#include <bit>

using namespace Glyphs;

namespace {

// Each digit as the segments a real seven-segment board lights, spelled out by letter.
struct SegmentCase {
    int digit;
    const char* segments;
};

constexpr SegmentCase SegmentCases[] = {
    {0, "abcdef"}, {1, "bc"},     {2, "abdeg"}, {3, "abcdg"},   {4, "bcfg"},
    {5, "acdfg"},  {6, "acdefg"}, {7, "abc"},   {8, "abcdefg"}, {9, "abcdfg"},
};

int MaskOf(const char* letters) {
    int mask = 0;
    for (const char* c = letters; *c; ++c)
        mask |= 1 << (*c - 'a');
    return mask;
}

} // namespace

TEST(Glyphs, EachDigitLightsItsSegments) {
    for (const SegmentCase& c : SegmentCases) {
        SCOPED_TRACE(c.digit);
        EXPECT_EQ(SegmentMask(c.digit), MaskOf(c.segments));
        for (int s = 0; s < SegmentCount; ++s)
            EXPECT_EQ(SegmentLit(c.digit, s), (MaskOf(c.segments) >> s & 1) != 0)
                << "segment " << s;
    }
}

TEST(Glyphs, EightLightsAllSevenAndOneLightsBAndC) {
    static_assert(SegmentMask(8) == 0x7F);
    static_assert(SegmentMask(1) == (SegB | SegC));
    EXPECT_EQ(std::popcount(unsigned(SegmentMask(8))), 7);
    EXPECT_TRUE(SegmentLit(1, 1));
    EXPECT_TRUE(SegmentLit(1, 2));
    EXPECT_FALSE(SegmentLit(1, 0));
}

TEST(Glyphs, NoDigitNoLight) {
    for (int notDigit : {-1, -2, 10, 99, 1000}) {
        EXPECT_EQ(SegmentMask(notDigit), 0);
        for (int row = 0; row < DotRows; ++row)
            EXPECT_EQ(DotRow(notDigit, row), 0);
    }
    EXPECT_FALSE(SegmentLit(8, 7));
    EXPECT_FALSE(SegmentLit(8, -1));
    EXPECT_FALSE(DotLit(8, 7, 0));
    EXPECT_FALSE(DotLit(8, 0, 5));
    EXPECT_FALSE(DotLit(8, -1, 1));
}

TEST(Glyphs, DotRowsFitTheMatrix) {
    for (int digit = 0; digit <= 9; ++digit) {
        int lit = 0;
        for (int row = 0; row < DotRows; ++row) {
            EXPECT_LT(DotRow(digit, row), 1 << DotColumns) << digit << " row " << row;
            lit += std::popcount(unsigned(DotRow(digit, row)));
        }
        // Every digit reaches the top and bottom rows, so digits stand on one line.
        EXPECT_NE(DotRow(digit, 0), 0) << digit;
        EXPECT_NE(DotRow(digit, DotRows - 1), 0) << digit;
        EXPECT_GE(lit, 10) << digit;
    }
}

TEST(Glyphs, DotShapes) {
    // 1: a centred stem with a flag and a foot.
    for (int row = 0; row < DotRows; ++row)
        EXPECT_TRUE(DotLit(1, row, 2)) << row;
    EXPECT_TRUE(DotLit(1, 1, 1));
    EXPECT_EQ(DotRow(1, 6), 0b01110);
    // 8: two stacked rings that meet in the middle row.
    EXPECT_EQ(DotRow(8, 3), 0b01110);
    EXPECT_TRUE(DotLit(8, 1, 0));
    EXPECT_TRUE(DotLit(8, 5, 4));
    EXPECT_FALSE(DotLit(8, 0, 0));
    // 0 is open in the middle; 7 has a full top bar.
    EXPECT_FALSE(DotLit(0, 3, 2));
    EXPECT_EQ(DotRow(7, 0), 0b11111);
    // The glyphs differ from each other.
    for (int a = 0; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b)
            EXPECT_NE(DotRowTable[a], DotRowTable[b]) << a << " " << b;
}
