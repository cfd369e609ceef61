/*
 * Checks that finished digit pictures are kept, found, shared and dropped as the budget demands,
 * and that a cached digit equals one drawn from its paths. The tests of lookup and eviction use a
 * cache of their own; the rest go through the shared one, which DigitFace and Lumiseg fill as they
 * paint. The fixture empties the shared cache around each test, so a count read there belongs to
 * that test alone.
 */
#include "digitface.h"
#include "glyphcache.h"
#include "lumiseg.h"
#include "qtprinters.h"

#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

namespace {

GlyphCache::Key KeyFor(int slot, int side = 10) {
    return GlyphCache::Key{QSizeF(side, side), 1.0, 0, slot, qRgb(255, 0, 0), qRgb(0, 0, 0)};
}

// RGB32 takes 4 bytes a pixel, so a side of 10 costs 400 bytes and a side of 100 costs 40000. The
// budget tests rest on that difference.
QImage Picture(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// Paints a digit onto a fresh image of the given pixel ratio, by the cache or by the paths.
QImage PaintFace(DigitFace& face, int caption, qreal ratio, bool vector) {
    QImage image((face.box() * ratio).toSize(), QImage::Format_RGB32);
    // Must be set before the painter opens, so that both ways of drawing work in the same logical
    // coordinates at any ratio.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (vector)
        face.paintVector(painter, QPointF(0, 0), caption, QColor(255, 128, 0), Qt::black);
    else
        face.paint(painter, QPointF(0, 0), caption, QColor(255, 128, 0), Qt::black);
    return image;
}

class GlyphCacheTest : public ::testing::Test {
protected:
    void SetUp() override { GlyphCache::Shared().clear(); }
    void TearDown() override {
        GlyphCache::Shared().clear();
        // The shared cache outlives the test, and a budget of 1000 left behind would keep later
        // tests from caching digits.
        GlyphCache::Shared().setBudget(GlyphCache::DefaultBudget);
    }
};

} // namespace

TEST_F(GlyphCacheTest, FindsWhatItKeeps) {
    GlyphCache cache;
    EXPECT_EQ(cache.find(KeyFor(3)), nullptr);
    ASSERT_NE(cache.insert(KeyFor(3), Picture(10)), nullptr);
    const QImage* found = cache.find(KeyFor(3));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->size(), QSize(10, 10));
    EXPECT_EQ(cache.find(KeyFor(4)), nullptr);
    GlyphCache::Key other = KeyFor(3);
    other.lit = qRgb(0, 255, 0);
    EXPECT_EQ(cache.find(other), nullptr);
    other = KeyFor(3);
    other.devicePixelRatio = 2;
    EXPECT_EQ(cache.find(other), nullptr);
    // The same key again replaces the picture rather than counting it twice.
    cache.insert(KeyFor(3), Picture(10));
    EXPECT_EQ(cache.count(), 1);
    EXPECT_EQ(cache.bytes(), Picture(10).sizeInBytes());
}

TEST_F(GlyphCacheTest, LeastRecentlyUsedGoesFirst) {
    GlyphCache cache;
    const qint64 one = Picture(10).sizeInBytes();
    cache.setBudget(3 * one);
    cache.insert(KeyFor(0), Picture(10));
    cache.insert(KeyFor(1), Picture(10));
    cache.insert(KeyFor(2), Picture(10));
    // A find counts as a use: slot 0 becomes newer than slot 1, so the fourth insert pushes out
    // slot 1.
    cache.find(KeyFor(0));
    cache.insert(KeyFor(3), Picture(10));
    EXPECT_NE(cache.find(KeyFor(0)), nullptr);
    EXPECT_EQ(cache.find(KeyFor(1)), nullptr);
    EXPECT_NE(cache.find(KeyFor(2)), nullptr);
    EXPECT_NE(cache.find(KeyFor(3)), nullptr);
    EXPECT_EQ(cache.bytes(), 3 * one);
    // Too large for the whole budget: not kept, and nothing else thrown out for it.
    EXPECT_EQ(cache.insert(KeyFor(4, 100), Picture(100)), nullptr);
    EXPECT_EQ(cache.count(), 3);
    cache.setBudget(one);
    EXPECT_EQ(cache.count(), 1);
    EXPECT_LE(cache.bytes(), one);
    cache.setBudget(-5);
    EXPECT_EQ(cache.count(), 0);
    EXPECT_EQ(cache.bytes(), 0);
}

TEST_F(GlyphCacheTest, DigitsOfOneLookShareTheirPictures) {
    Lumiseg a, b;
    for (Lumiseg* digit : {&a, &b}) {
        digit->setSize(60);
        digit->setCaption(5);
        digit->grab();
    }
    EXPECT_EQ(GlyphCache::Shared().count(), 1);
    b.setCaption(6);
    b.grab();
    // The first look stays cached, and a blue 5 and a 6 in the default colour join it, which makes
    // three.
    a.setLitColor(0x0000FF);
    a.grab();
    EXPECT_EQ(GlyphCache::Shared().count(), 3);
}

TEST_F(GlyphCacheTest, CachedPictureMatchesThePaths) {
    DigitFace face;
    for (int style : {0, 1})
        for (qreal ratio : {1.0, 2.0}) {
            face.setGeometry(QSizeF(83, 150), style);
            for (int caption : {-1, 0, 7, 8}) {
                const QImage cached = PaintFace(face, caption, ratio, false);
                const QImage vector = PaintFace(face, caption, ratio, true);
                EXPECT_EQ(cached, vector) << style << " " << ratio << " " << caption;
            }
        }
    // 2 styles x 2 ratios x 4 captions. The dark caption takes an entry too, and drawing by the
    // paths adds none.
    EXPECT_EQ(GlyphCache::Shared().count(), 16);
}

TEST_F(GlyphCacheTest, FallsBackToPathsOffRaster) {
    DigitFace face;
    face.setGeometry(QSizeF(40, 72), 0);
    QPicture recording;
    {
        // The inner block ends the painter, which completes the recording before its size is read.
        QPainter painter(&recording);
        face.paint(painter, QPointF(0, 0), 8, Qt::red, Qt::black);
    }
    EXPECT_GT(recording.size(), 0u);
    EXPECT_EQ(GlyphCache::Shared().count(), 0);

    // A scaled painter also draws the paths, at full sharpness.
    QImage scaled(80, 144, QImage::Format_RGB32);
    QPainter painter(&scaled);
    painter.scale(2, 2);
    face.paint(painter, QPointF(0, 0), 8, Qt::red, Qt::black);
    EXPECT_EQ(GlyphCache::Shared().count(), 0);
    // Device pixel (40, 72) is logical (20, 36), the centre of the face, where the middle bar of
    // the 8 lies.
    EXPECT_EQ(scaled.pixelColor(40, 72), QColor(Qt::red));
}

TEST_F(GlyphCacheTest, DigitsBeyondTheBudgetAreDrawnFromThePaths) {
    // The picture needs 83 x 150 x 4 = 49800 bytes, far over this budget.
    GlyphCache::Shared().setBudget(1000);
    DigitFace face;
    face.setGeometry(QSizeF(83, 150), 0);
    const QImage painted = PaintFace(face, 8, 1.0, false);
    EXPECT_EQ(GlyphCache::Shared().count(), 0);
    EXPECT_EQ(painted, PaintFace(face, 8, 1.0, true));
    // Guards against two equally blank images passing the comparison above.
    EXPECT_EQ(painted.pixelColor(41, 75), QColor(255, 128, 0));
}
