// Tab and Shift+Tab between the displays of the scoreboard.
#include "displayfocus.h"
#include "scoreboardfixture.h"
#include "tickset/timeled.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Adds a shown and active board to the scoreboard fixture. Qt reports a focus widget only for an
// active window, so without the wait in SetUp the focus checks would depend on timing.
class TabFocusTest : public ScoreboardTest {
protected:
    void SetUp() override {
        ScoreboardTest::SetUp();
        board->show();
        QApplication::setActiveWindow(board);
        ASSERT_TRUE(QTest::qWaitForWindowActive(board));
    }

    // The display, as reading order lists them, that holds the focus.
    std::string FocusedDisplay() const {
        // The focus may be on the display itself or on a digit inside its frame, so both count. It
        // is null when nothing has the focus, which gives "none".
        const QWidget* focus = QApplication::focusWidget();
        for (const auto& [name, display] : Displays())
            if (focus && (display == focus || display->isAncestorOf(focus))) return name;
        return "none";
    }

    // Row by row, left to right: the match points and the clock, then match number, period
    // and weight, then the team scores with the time advantage between them.
    std::vector<std::pair<std::string, QWidget*>> Displays() const {
        // The Tab tests index into this list, so its order is the expected order of travel, with
        // the last entry leading back to the first.
        return {{"HomeMatch", Child<PictureBox>("picHomeMatch")},
                {"Clock", Child<PictureBox>("picClock")},
                {"GuestMatch", Child<PictureBox>("picGuestMatch")},
                {"Match", Child<PictureBox>("picMatch")},
                {"Period", Child<PictureBox>("picPeriod")},
                {"Weight", Child<PictureBox>("picWeight")},
                {"HomeScore", Child<PictureBox>("picHomeScore")},
                {"Ad", Child<Tickset::TimeLED>("tledAd")},
                {"GuestScore", Child<PictureBox>("picGuestScore")}};
    }

    // The key goes to whichever widget has the focus now, so a test must set the focus before its
    // first Press.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

} // namespace

// Starts on entry 0, so the i-th Tab should land on entry i. With nine displays the ninth gives 9
// % 9 = 0, HomeMatch again.
TEST_F(TabFocusTest, TabVisitsEveryDisplayInReadingOrderAndComesRound) {
    Digits("pledHomeMatch").front()->setFocus(Qt::MouseFocusReason);
    const auto displays = Displays();
    for (std::size_t i = 1; i <= displays.size(); ++i) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(FocusedDisplay(), displays[i % displays.size()].first) << i;
    }
}

TEST_F(TabFocusTest, ShiftTabGoesBackThroughEveryDisplayAndComesRound) {
    // Shift+Tab used to stay in the display: its frame gave the focus straight back.
    Digits("pledHomeMatch").front()->setFocus(Qt::MouseFocusReason);
    const auto displays = Displays();
    // Backwards from entry 0 the first step lands on 9 - 1 = 8, GuestScore, and the ninth on 0.
    for (std::size_t i = 1; i <= displays.size(); ++i) {
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(FocusedDisplay(), displays[displays.size() - i].first) << i;
    }
    Press(Qt::Key_Backtab, Qt::ShiftModifier); // what most platforms send for Shift+Tab
    // The loop ended on HomeMatch, so one more step back wraps to the last display.
    EXPECT_EQ(FocusedDisplay(), "GuestScore");
}

// Tab moves by display and not by digit: leaving from the fourth digit skips the others, and going
// backwards also arrives at the front digit, not the nearest one.
TEST_F(TabFocusTest, AFrameTakenByTabOrShiftTabGivesTheFocusToItsFirstDigit) {
    Digits("pledMatch")[3]->setFocus(Qt::MouseFocusReason); // the thousands, clicked
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Digits("pledPeriod").front());
    Digits("pledWeight")[2]->setFocus(Qt::MouseFocusReason);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Digits("pledPeriod").front());
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Digits("pledMatch").front());
    // The mark on the frame has to follow the focus, leaving the display just left.
    EXPECT_TRUE(Child<PictureBox>("picMatch")->FocusMarked());
    EXPECT_FALSE(Child<PictureBox>("picPeriod")->FocusMarked());
}

// The two keys cancel out, so the focus ends where it began; the digits, the clock and the beep
// count must all be unchanged.
TEST_F(TabFocusTest, TabRunsNoCommandAndTypesNothing) {
    Digits("pledHomeMatch").front()->setFocus(Qt::MouseFocusReason);
    const QString before = Shown(Digits("pledHomeMatch"));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(Shown(Digits("pledHomeMatch")), before);
    EXPECT_EQ(ClockShown(), QStringLiteral("_2:00"));
    EXPECT_EQ(beeps, 0);
}

TEST(MoveDisplayFocus, PassesOverDisplaysThatCannotTakeTheFocus) {
    QWidget window;
    // Plain line edits are enough, since MoveDisplayFocus takes any widgets. Being declared after
    // the window, they are destroyed before it and so are not deleted a second time as its
    // children.
    QLineEdit first(&window), hidden(&window), disabled(&window), clickOnly(&window), last(&window);
    hidden.hide();
    disabled.setEnabled(false);
    // Such a widget accepts a click but not Tab, so moving by key must skip it.
    clickOnly.setFocusPolicy(Qt::ClickFocus);
    QLineEdit outside(&window);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The null entry must be skipped like the others, and outside is left out on purpose.
    const QList<QWidget*> displays{&first, &hidden, nullptr, &disabled, &clickOnly, &last};

    first.setFocus();
    // From first, the four entries in between are passed over; the next step wraps from last to
    // first.
    EXPECT_TRUE(MoveDisplayFocus(displays, true));
    EXPECT_EQ(QApplication::focusWidget(), &last);
    EXPECT_TRUE(MoveDisplayFocus(displays, true));
    EXPECT_EQ(QApplication::focusWidget(), &first);
    EXPECT_TRUE(MoveDisplayFocus(displays, false));
    EXPECT_EQ(QApplication::focusWidget(), &last);

    // From outside every display: the first forward, the last backward.
    outside.setFocus();
    EXPECT_TRUE(MoveDisplayFocus(displays, true));
    EXPECT_EQ(QApplication::focusWidget(), &first);
    outside.setFocus();
    EXPECT_TRUE(MoveDisplayFocus(displays, false));
    EXPECT_EQ(QApplication::focusWidget(), &last);

    // Alone, a display keeps the focus; with none, nothing moves.
    first.setFocus();
    // The search passes the hidden one and comes back to where it started, which counts as no move
    // and gives false.
    EXPECT_FALSE(MoveDisplayFocus({&first, &hidden}, true));
    EXPECT_EQ(QApplication::focusWidget(), &first);
    EXPECT_FALSE(MoveDisplayFocus({}, true));
}
