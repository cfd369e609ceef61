/*
 * Drives real key and mouse input through TimeKeeper and TimeLED and checks which host events come
 * out, in what order and with which arguments. Each test connects an EventLog to a control, sends
 * input with QTest and compares the recorded text lines. Some input goes straight to a child
 * widget, which needs no visible window; the rest goes through a window handle, so that Qt itself
 * picks the widget under the pointer.
 */
#include "ledview.h"
#include "qtprinters.h"
#include "tickset/timekeeper.h"
#include "tickset/timeled.h"

#include "twips.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Tickset;

namespace {

// Every host event of a control, recorded in order as text.
class EventLog {
public:
    // The connections capture this and have no context object, so the log must outlive the last
    // event the control raises.
    explicit EventLog(ControlSurface& control) {
        auto* c = &control;
        QObject::connect(c, &ControlSurface::Click, [this] { m_lines << "Click"; });
        QObject::connect(c, &ControlSurface::DblClick, [this] { m_lines << "DblClick"; });
        QObject::connect(c, &ControlSurface::KeyDown, [this](int code, int shift) {
            m_lines << QString("KeyDown %1 %2").arg(code).arg(shift);
        });
        QObject::connect(c, &ControlSurface::KeyPress,
                         [this](int ascii) { m_lines << QString("KeyPress %1").arg(ascii); });
        QObject::connect(c, &ControlSurface::KeyUp, [this](int code, int shift) {
            m_lines << QString("KeyUp %1 %2").arg(code).arg(shift);
        });
        // Builds one slot per mouse event name. Each call adds a line and a point, while Click and
        // DblClick add only a line, so an index into Points does not match the same index in
        // Lines.
        auto mouse = [this](const char* name) {
            return [this, name](int button, int shift, float x, float y) {
                m_lines << QString("%1 %2 %3").arg(name).arg(button).arg(shift);
                m_points << QPointF(x, y);
            };
        };
        QObject::connect(c, &ControlSurface::MouseDown, mouse("MouseDown"));
        QObject::connect(c, &ControlSurface::MouseMove, mouse("MouseMove"));
        QObject::connect(c, &ControlSurface::MouseUp, mouse("MouseUp"));
    }

    QStringList Lines() const { return m_lines; }
    QList<QPointF> Points() const { return m_points; }
    void Clear() {
        m_lines.clear();
        m_points.clear();
    }

private:
    QStringList m_lines;
    QList<QPointF> m_points;
};

QPointF Twips(QPoint pixels) {
    return QPointF(PixelsToTwips(pixels.x()), PixelsToTwips(pixels.y()));
}

} // namespace

// KeyDown and KeyUp carry a key code, KeyPress a character: an unshifted A gives 65 but 97. The
// arrow has no character and so no KeyPress.
TEST(ControlEvents, KeysGiveKeyDownKeyPressAndKeyUp) {
    TimeKeeper keeper;
    EventLog log(keeper);
    QTest::keyClick(&keeper, Qt::Key_A);
    QTest::keyClick(&keeper, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&keeper, Qt::Key_Return);
    // The Shift key itself comes and goes around the shifted arrow.
    EXPECT_EQ(log.Lines(), (QStringList{"KeyDown 65 0", "KeyPress 97", "KeyUp 65 0", "KeyDown 16 1",
                                        "KeyDown 37 1", "KeyUp 37 1", "KeyUp 16 0", "KeyDown 13 0",
                                        "KeyPress 13", "KeyUp 13 0"}));
}

TEST(ControlEvents, KeeperSurfaceRaisesMouseEventsButItsLabelDoesNot) {
    QWidget window;
    auto* keeper = new TimeKeeper(&window);
    keeper->setGeometry(0, 0, 300, 120);
    window.resize(300, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EventLog log(*keeper);

    const QPoint surface(250, 100);
    QTest::mouseMove(window.windowHandle(), surface);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::ControlModifier, surface);
    EXPECT_EQ(log.Lines(), (QStringList{"MouseMove 0 0", "MouseDown 1 2", "MouseUp 1 2", "Click"}));
    ASSERT_EQ(log.Points().size(), 3);
    EXPECT_EQ(log.Points()[0], Twips(surface));
    EXPECT_EQ(log.Points()[1], Twips(surface));

    log.Clear();
    const QLabel* label = keeper->findChild<QLabel*>("lblTime");
    ASSERT_NE(label, nullptr);
    // The keeper sits at 0,0 in the window, so the label's geometry can be used as window
    // coordinates without mapping.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, label->geometry().center());
    EXPECT_TRUE(log.Lines().isEmpty()) << log.Lines().join(", ").toStdString();
}

TEST(ControlEvents, DoubleClickOnTheKeeper) {
    TimeKeeper keeper;
    keeper.resize(300, 120);
    EventLog log(keeper);
    QTest::mouseDClick(&keeper, Qt::LeftButton, {}, QPoint(250, 100));
    EXPECT_TRUE(log.Lines().contains("DblClick"));
}

TEST(ControlEvents, GroupEventsReachTheHostWithoutTheirIndex) {
    TimeLED led;
    EventLog log(led);
    QWidget* group1 = LedView::GroupWidgets(led).at(1);
    QTest::keyClick(group1, Qt::Key_5);
    QTest::mouseClick(group1, Qt::RightButton, {}, QPoint(3, 4));
    QTest::mouseClick(group1, Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseDClick(group1, Qt::LeftButton, {}, QPoint(3, 4));
    const QStringList lines = log.Lines();
    // Three key lines, two for the right click, which raises no Click, and three for the left
    // click make the eight lines fixed in order. The double click brings further mouse lines, so
    // DblClick is only looked for.
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines.mid(0, 8),
              (QStringList{"KeyDown 53 0", "KeyPress 53", "KeyUp 53 0", "MouseDown 2 0",
                           "MouseUp 2 0", "MouseDown 1 0", "MouseUp 1 0", "Click"}));
    EXPECT_TRUE(lines.contains("DblClick"));
    // The coordinates are those the group reports: twips within the group.
    EXPECT_EQ(log.Points().at(0), Twips(QPoint(3, 4)));
}

TEST(ControlEvents, ClickOnASeparatorDotReachesTheDisplay) {
    TimeLED led;
    led.setCaption(65); // the colon shows
    led.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&led));
    EventLog log(led);
    QWidget* dot = led.findChild<QWidget*>("shpTop");
    ASSERT_NE(dot, nullptr);
    const QPoint at = dot->geometry().center();
    QTest::mouseMove(led.windowHandle(), at);
    // Drops the move made just before, so that point 0 belongs to MouseDown.
    log.Clear();
    // The click goes to the display's window, not to the dot, and the point expected back is
    // relative to the display.
    QTest::mouseClick(led.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(log.Lines(), (QStringList{"MouseDown 1 0", "MouseUp 1 0", "Click"}));
    EXPECT_EQ(log.Points().at(0), Twips(at));
}

// The handler drops the very group whose key press is still being handled, and keyClick has a
// release to send after it. The group must be gone from the display at once, yet the event under
// way must finish without touching a deleted widget.
TEST(ControlEvents, RemovingGroupsFromAnEventHandlerIsSafe) {
    TimeLED led;
    led.setGroupLengths("2,2,2");
    QWidget* last = LedView::GroupWidgets(led).at(2);
    QObject::connect(&led, &ControlSurface::KeyPress, &led, [&led] { led.setGroupLengths("2"); });
    QTest::keyClick(last, Qt::Key_1);
    EXPECT_EQ(led.GroupCount(), 1);
    EXPECT_EQ(LedView::GroupWidgets(led).size(), 1);
}
