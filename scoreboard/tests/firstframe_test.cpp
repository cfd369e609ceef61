// Work deferred to a window's first frame runs once, after the first paint, and never for a
// window that goes unpainted.
#include "firstframe.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts its paints, so a test can tell the work ran after the first of them.
class PaintedWidget : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Lets the event loop run until nothing is pending, a bounded number of rounds.
void Settle() {
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

TEST(FirstFrameTest, RunsOnceAfterTheFirstPaint) {
    PaintedWidget window;
    int runs = 0;
    int paintsBeforeRun = -1;
    FirstFrame::Then(&window, [&] {
        ++runs;
        paintsBeforeRun = window.paints;
    });
    Settle();
    EXPECT_EQ(runs, 0) << "not before the window is shown";

    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
    EXPECT_EQ(runs, 1);
    EXPECT_GE(paintsBeforeRun, 1) << "after the first paint, not before it";

    window.repaint();
    Settle();
    EXPECT_EQ(runs, 1) << "a later paint runs nothing";
    EXPECT_GE(window.paints, 2);
}

TEST(FirstFrameTest, AWindowGoneBeforeItsFirstFrameRunsNothing) {
    int runs = 0;
    {
        PaintedWidget never;
        FirstFrame::Then(&never, [&] { ++runs; });
    }
    auto shown = std::make_unique<PaintedWidget>();
    QPointer<PaintedWidget> watched = shown.get();
    FirstFrame::Then(shown.get(), [&] { ++runs; });
    shown->show();
    // Shown, then gone before the event loop came round to its first frame.
    shown.reset();
    Settle();
    EXPECT_FALSE(watched);
    EXPECT_EQ(runs, 0);
}
