#include "twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Twips, FollowsTheScreenDpi) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    EXPECT_DOUBLE_EQ(TwipsPerPixel(), 1440.0 / dpi);
}

TEST(Twips, RoundsToNearestPixel) {
    const double tpp = TwipsPerPixel();
    EXPECT_EQ(TwipsToPixels(0), 0);
    EXPECT_EQ(TwipsToPixels(100 * tpp), 100);
    EXPECT_EQ(TwipsToPixels(100.4 * tpp), 100);
    EXPECT_EQ(TwipsToPixels(100.6 * tpp), 101);
    EXPECT_EQ(TwipsToPixels(-100.6 * tpp), -101);
    EXPECT_DOUBLE_EQ(PixelsToTwips(2.0), 2.0 * tpp);
}

TEST(Twips, AbsurdValuesStayInRange) {
    EXPECT_EQ(TwipsToPixels(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TwipsToPixels(std::numeric_limits<double>::infinity()), QWIDGETSIZE_MAX);
    EXPECT_EQ(TwipsToPixels(-std::numeric_limits<double>::infinity()), -QWIDGETSIZE_MAX);
    EXPECT_EQ(TwipsToPixels(1e300), QWIDGETSIZE_MAX);
}
