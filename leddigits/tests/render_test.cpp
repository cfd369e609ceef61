#include "digitface.h"
#include "glyphs.h"
#include "ledcolor.h"
#include "lumiseg.h"
#include "numberled.h"
#include "qtprinters.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr int Lit = 0x0000FF;  // red
constexpr int Back = 0x201010; // a dark blue-grey, so the background is told from black

QImage Render(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor At(const QImage& image, QPointF p) {
    return image.pixelColor(p.toPoint());
}

QColor Unlit() {
    return DigitFace::UnlitColor(FromBgr(Lit), FromBgr(Back));
}

// Share of the box that pixels other than the background span.
QSizeF InkSpan(const QImage& image) {
    const QColor back = FromBgr(Back);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != back) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return QSizeF(double(right - left + 1) / image.width(),
                  double(bottom - top + 1) / image.height());
}

int CountColour(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

class RenderDigit : public ::testing::Test {
protected:
    void SetUp() override {
        digit.setSize(150);
        digit.setLitColor(Lit);
        digit.setBackColor(Back);
    }

    Lumiseg digit;
    DigitFace face;
};

} // namespace

TEST(UnlitColour, IsADimMixTowardsTheBack) {
    const QColor lit(255, 128, 0), back(0, 0, 0);
    const QColor unlit = DigitFace::UnlitColor(lit, back);
    EXPECT_GT(unlit.red(), 0);
    EXPECT_LT(unlit.red(), lit.red() / 5);
    EXPECT_LT(unlit.lightness(), lit.lightness());
    EXPECT_EQ(DigitFace::UnlitColor(back, back), back);
    const QColor onGrey = DigitFace::UnlitColor(QColor(255, 255, 255), QColor(100, 100, 100));
    EXPECT_GT(onGrey.red(), 100);
    EXPECT_LT(onGrey.red(), 140);
}

TEST_F(RenderDigit, EightLightsEverySegment) {
    digit.setCaption(8);
    const QImage image = Render(digit);
    face.setGeometry(QSizeF(digit.size()), 0);
    ASSERT_EQ(face.cellCount(), Glyphs::SegmentCount);
    for (int s = 0; s < Glyphs::SegmentCount; ++s) {
        const QPointF centre = face.cell(s).boundingRect().center();
        ASSERT_TRUE(face.cell(s).contains(centre)) << s;
        EXPECT_EQ(At(image, centre), FromBgr(Lit)) << "segment " << s;
    }
    // Where a reader expects the bars of an 8: top, middle and bottom across the digit.
    const double w = image.width(), h = image.height();
    EXPECT_EQ(At(image, {0.55 * w, 0.08 * h}), FromBgr(Lit));
    EXPECT_EQ(At(image, {0.5 * w, 0.5 * h}), FromBgr(Lit));
    EXPECT_EQ(At(image, {0.42 * w, 0.92 * h}), FromBgr(Lit));
    // Inside the two loops, and at the corners: background.
    EXPECT_EQ(At(image, {0.55 * w, 0.27 * h}), FromBgr(Back));
    EXPECT_EQ(At(image, {0.45 * w, 0.73 * h}), FromBgr(Back));
    EXPECT_EQ(At(image, {1, 1}), FromBgr(Back));
    EXPECT_EQ(At(image, {w - 2, h - 2}), FromBgr(Back));
    // The digit fills its box, with a thin margin.
    const QSizeF span = InkSpan(image);
    EXPECT_GT(span.width(), 0.88);
    EXPECT_GT(span.height(), 0.9);
    EXPECT_LT(span.width(), 1.0);
    EXPECT_LT(span.height(), 1.0);
}

TEST_F(RenderDigit, UnlitSegmentsAreDimButVisible) {
    digit.setCaption(1);
    const QImage image = Render(digit);
    face.setGeometry(QSizeF(digit.size()), 0);
    for (int s = 0; s < Glyphs::SegmentCount; ++s) {
        const QColor seen = At(image, face.cell(s).boundingRect().center());
        if (Glyphs::SegmentLit(1, s)) {
            EXPECT_EQ(seen, FromBgr(Lit)) << s;
        } else {
            EXPECT_EQ(seen, Unlit()) << s;
            EXPECT_LT(seen.lightness(), FromBgr(Lit).lightness()) << s;
            EXPECT_GT(seen.red(), FromBgr(Back).red()) << s;
        }
    }
}

TEST_F(RenderDigit, DarkShowsNoLitPixel) {
    digit.setCaption(-1);
    const QImage image = Render(digit);
    EXPECT_EQ(CountColour(image, FromBgr(Lit)), 0);
    EXPECT_GT(CountColour(image, Unlit()), image.width() * image.height() / 10);
}

TEST_F(RenderDigit, DotsFollowTheDotFont) {
    digit.setLEDType(1);
    for (int caption : {1, 4, 8}) {
        digit.setCaption(caption);
        const QImage image = Render(digit);
        face.setGeometry(QSizeF(digit.size()), 1);
        ASSERT_EQ(face.cellCount(), Glyphs::DotRows * Glyphs::DotColumns);
        for (int row = 0; row < Glyphs::DotRows; ++row)
            for (int column = 0; column < Glyphs::DotColumns; ++column) {
                const QPainterPath dot = face.cell(row * Glyphs::DotColumns + column);
                const QColor seen = At(image, dot.boundingRect().center());
                const QColor expected =
                    Glyphs::DotLit(caption, row, column) ? FromBgr(Lit) : Unlit();
                EXPECT_EQ(seen, expected) << caption << " row " << row << " column " << column;
            }
    }
}

TEST_F(RenderDigit, NewSizeAndStyleRedrawTheGlyph) {
    digit.setCaption(8);
    const int before = CountColour(Render(digit), FromBgr(Lit));
    digit.setSize(300);
    const int larger = CountColour(Render(digit), FromBgr(Lit));
    // Four times the area, give or take the antialiased edges.
    EXPECT_GT(larger, 3.5 * before);
    EXPECT_LT(larger, 4.5 * before);
    digit.setLEDType(1);
    const QImage dots = Render(digit);
    face.setGeometry(QSizeF(digit.size()), 1);
    EXPECT_EQ(At(dots, face.cell(3 * Glyphs::DotColumns + 2).boundingRect().center()),
              FromBgr(Lit));
    EXPECT_NE(CountColour(dots, FromBgr(Lit)), larger);
}

TEST_F(RenderDigit, ColoursComeFromTheProperties) {
    digit.setCaption(8);
    digit.setLitColor(0x00C000);
    digit.setBackColor(0x000000);
    const QImage image = Render(digit);
    EXPECT_EQ(At(image, {0.5 * image.width(), 0.5 * image.height()}), QColor(0, 0xC0, 0));
    EXPECT_EQ(At(image, {1, 1}), QColor(0, 0, 0));
}

TEST(RenderGroup, PlacesSideBySide) {
    NumberLED group;
    group.setSize(100);
    group.setLitColor(Lit);
    group.setBackColor(Back);
    group.setValue(7);
    const QImage seven = Render(group);
    // Left place dark, right place lit.
    const QImage left = seven.copy(0, 0, seven.width() / 2, seven.height());
    const QImage right = seven.copy(seven.width() / 2, 0, seven.width() / 2, seven.height());
    EXPECT_EQ(CountColour(left, FromBgr(Lit)), 0);
    EXPECT_GT(CountColour(right, FromBgr(Lit)), 0);
    EXPECT_GT(CountColour(left, Unlit()), 0);

    group.setValue(88);
    const QImage eights = Render(group);
    const int leftLit =
        CountColour(eights.copy(0, 0, eights.width() / 2, eights.height()), FromBgr(Lit));
    const int rightLit = CountColour(
        eights.copy(eights.width() / 2, 0, eights.width() / 2, eights.height()), FromBgr(Lit));
    EXPECT_GT(leftLit, 0);
    EXPECT_NEAR(leftLit, rightLit, leftLit / 20);
    // The padding between the places stays background.
    EXPECT_EQ(At(eights, {eights.width() / 2.0, eights.height() / 2.0}), FromBgr(Back));
}

TEST(DigitFace, EmptyBoxDrawsNothing) {
    DigitFace face;
    for (const QSizeF box : {QSizeF(0, 0), QSizeF(-5, 10), QSizeF(10, 0)}) {
        face.setGeometry(box, 0);
        EXPECT_EQ(face.cellCount(), 0);
        EXPECT_TRUE(face.litPath(8).isEmpty());
        EXPECT_TRUE(face.cell(0).isEmpty());
    }
    face.setGeometry(QSizeF(1, 2), 0);
    QImage image(1, 2, QImage::Format_RGB32);
    QPainter painter(&image);
    face.paint(painter, QPointF(0, 0), 8, Qt::red, Qt::black);
}

TEST(DigitFace, CellsScaleWithTheBox) {
    DigitFace face;
    face.setGeometry(QSizeF(83, 150), 0);
    const QRectF small = face.litPath(8).boundingRect();
    face.setGeometry(QSizeF(166, 300), 0);
    const QRectF large = face.litPath(8).boundingRect();
    EXPECT_NEAR(large.width(), 2 * small.width(), 1e-6);
    EXPECT_NEAR(large.height(), 2 * small.height(), 1e-6);
    EXPECT_TRUE(QRectF(0, 0, 166, 300).contains(large));
    // A dark digit lights nothing and leaves every cell dim.
    EXPECT_TRUE(face.litPath(-1).isEmpty());
    EXPECT_EQ(face.unlitPath(-1).boundingRect(), large);
    EXPECT_TRUE(face.unlitPath(8).isEmpty());
}
