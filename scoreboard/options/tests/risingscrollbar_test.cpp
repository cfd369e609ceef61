#include "risingscrollbar.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

struct Bar {
    RisingScrollBar bar;
    Bar() {
        bar.setRange(0, 599);
        bar.setSingleStep(1);
        bar.setPageStep(10);
        bar.resize(20, 160);
        bar.show();
    }

    QRect Part(QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.singleStep = bar.singleStep();
        option.pageStep = bar.pageStep();
        option.upsideDown = bar.invertedAppearance();
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    }

    int ClickAt(int start, QStyle::SubControl part) {
        bar.setValue(start);
        const QRect rect = Part(part);
        EXPECT_FALSE(rect.isEmpty());
        QTest::mouseClick(&bar, Qt::LeftButton, {}, rect.center());
        return bar.value();
    }

    int KeyAt(int start, Qt::Key key) {
        bar.setValue(start);
        QTest::keyClick(&bar, key);
        return bar.value();
    }

    int WheelAt(int start, int angle) {
        bar.setValue(start);
        const QPointF centre = QRectF(bar.rect()).center();
        QWheelEvent wheel(centre, bar.mapToGlobal(centre), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&bar, &wheel);
        return bar.value();
    }
};

} // namespace

TEST(RisingScrollBar, TopArrowRaisesTheValue) {
    Bar b;
    const QRect up = b.Part(QStyle::SC_ScrollBarSubLine);
    const QRect down = b.Part(QStyle::SC_ScrollBarAddLine);
    ASSERT_LT(up.center().y(), down.center().y());
    EXPECT_EQ(b.ClickAt(120, QStyle::SC_ScrollBarSubLine), 121);
    EXPECT_EQ(b.ClickAt(120, QStyle::SC_ScrollBarAddLine), 119);
    EXPECT_EQ(b.ClickAt(599, QStyle::SC_ScrollBarSubLine), 599);
    EXPECT_EQ(b.ClickAt(0, QStyle::SC_ScrollBarAddLine), 0);
}

TEST(RisingScrollBar, SliderSitsHighForHighValues) {
    Bar b;
    b.bar.setValue(599);
    const int high = b.Part(QStyle::SC_ScrollBarSlider).center().y();
    b.bar.setValue(0);
    const int low = b.Part(QStyle::SC_ScrollBarSlider).center().y();
    EXPECT_LT(high, low);
}

TEST(RisingScrollBar, TrackClicksPageTowardsTheClick) {
    Bar b;
    EXPECT_EQ(b.ClickAt(300, QStyle::SC_ScrollBarSubPage), 310);
    EXPECT_EQ(b.ClickAt(300, QStyle::SC_ScrollBarAddPage), 290);
    EXPECT_EQ(b.ClickAt(595, QStyle::SC_ScrollBarSubPage), 599);
    EXPECT_EQ(b.ClickAt(4, QStyle::SC_ScrollBarAddPage), 0);
}

TEST(RisingScrollBar, KeysFollowTheArrows) {
    Bar b;
    const struct {
        int start;
        Qt::Key key;
        int result;
    } cases[] = {
        {120, Qt::Key_Up, 121},       {120, Qt::Key_Down, 119}, {120, Qt::Key_PageUp, 130},
        {120, Qt::Key_PageDown, 110}, {120, Qt::Key_Home, 599}, {120, Qt::Key_End, 0},
        {599, Qt::Key_Up, 599},       {0, Qt::Key_Down, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(b.KeyAt(c.start, c.key), c.result) << c.start << " key " << c.key;
}

TEST(RisingScrollBar, WheelUpRaisesTheValue) {
    Bar b;
    EXPECT_GT(b.WheelAt(120, 120), 120);
    EXPECT_LT(b.WheelAt(120, -120), 120);
}
