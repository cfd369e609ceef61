#include "glyphs.h"

#include <gtest/gtest.h>

using namespace Glyphs;

TEST(Glyphs, EightLightsEverySegment) {
    EXPECT_EQ(SegmentMask(8), 0x7F);
}
