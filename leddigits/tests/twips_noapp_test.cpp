// Runs without any application object: conversions must still work, at the 96 dpi default.
#include "twips.h"

#include <gtest/gtest.h>

TEST(TwipsWithoutApplication, FifteenTwipsAPixel) {
    EXPECT_DOUBLE_EQ(TwipsPerPixel(), 15.0);
    EXPECT_EQ(TwipsToPixels(1500), 100);
    EXPECT_EQ(TwipsToPixels(22), 1);
    EXPECT_DOUBLE_EQ(PixelsToTwips(3), 45.0);
}
