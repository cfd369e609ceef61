/*
 * Lets another program drive a live scoreboard window with text commands and read back what it
 * displays. Run splits each line into a command and an argument; key presses go on to PressKey,
 * and reading goes to Shown, which rebuilds a text from the board's child widgets, found by object
 * name. The answers therefore reflect the widgets themselves, not the match data behind them. The
 * advance and now commands need the manual clock and answer with an error when the host was built
 * without one.
 */
#include "feedtesthost.h"

#include "frmscoreboard.h"
#include "lumiseg.h"
#include "modwrestling.h"
#include "shape.h"
#include "tickset/timeled.h"
#include "tickset/timesource.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// Joins the digits in the order given, so callers sort the list first. A negative caption stands
// for a dark digit and adds nothing, while a 0 is kept: captions -1, 1, 0, 5 give "105".
QString Digits(QList<Lumiseg*> digits) {
    QString text;
    for (const Lumiseg* digit : digits)
        if (digit->Caption() >= 0) text += QChar(u'0' + digit->Caption());
    return text;
}

} // namespace

FeedTestHost::FeedTestHost(frmScoreboard& board, Tickset::ManualTimeSource* clock, QObject* parent)
    : StdinCommands(parent), m_board(board), m_clock(clock) {}

QString FeedTestHost::Run(const QString& line) {
    const QString command = line.section(u' ', 0, 0);
    const QString argument = line.section(u' ', 1);
    if (command == u"key") return PressKey(argument);
    if (command == u"focus") {
        const QList<Lumiseg*> digits = m_board.findChildren<Lumiseg*>(argument);
        if (digits.isEmpty()) return QStringLiteral("error no display %1").arg(argument);
        m_board.activateWindow();
        // The digits of one display share an object name, so the first one found takes the focus
        // for all of them.
        digits.front()->setFocus(Qt::OtherFocusReason);
        // Pending events run before the check, so that a focus change they cause is already
        // visible to it.
        QCoreApplication::processEvents();
        if (m_board.focusWidget() != digits.front()) return QStringLiteral("error focus stays put");
        return QStringLiteral("ok");
    }
    if (command == u"advance") {
        if (!m_clock) return QStringLiteral("error the program runs on the real clock");
        bool ok = false;
        const qint64 ms = argument.toLongLong(&ok);
        // Zero passes; a negative step would turn the clock back.
        if (!ok || ms < 0) return QStringLiteral("error not a number of ms");
        m_clock->AdvanceMs(ms);
        // However far the clock has moved, the board gets a single tick, and only while it has a
        // next tick planned: advancing by 5000 ms is one OnTick call, not a run of small ones.
        if (m_board.NextTickMs()) m_board.OnTick();
        return QStringLiteral("ok %1").arg(m_clock->NowMs());
    }
    if (command == u"shown") return QStringLiteral("ok ") + Shown(argument);
    if (command == u"now") {
        if (!m_clock) return QStringLiteral("error the program runs on the real clock");
        return QStringLiteral("ok %1").arg(m_clock->NowMs());
    }
    if (command == u"quit") {
        // This only asks the event loop to end, so the answer below is still returned.
        QCoreApplication::quit();
        return QStringLiteral("ok");
    }
    return QStringLiteral("error unknown command");
}

// Clicks (press and release) the key on the focused widget. The time is taken from the system
// clock before the click, so a measured delay includes the board's own handling, and it works even
// when the program's clock is a manual one.
QString FeedTestHost::PressKey(const QString& key) {
    static const QList<std::pair<QString, Qt::Key>> named{
        {QStringLiteral("Left"), Qt::Key_Left},
        {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Up"), Qt::Key_Up},
        {QStringLiteral("Down"), Qt::Key_Down},
        {QStringLiteral("Enter"), Qt::Key_Return}};
    // The window's own focus: offscreen, the window need not be the active one.
    QWidget* target = m_board.focusWidget();
    // Without a focused widget the key goes to the window itself.
    if (!target) target = &m_board;
    // Answers with the time of day of the press, for a test to measure how soon a page shows
    // it.
    const QString pressedAt = QString::number(QDateTime::currentMSecsSinceEpoch());
    for (const auto& [name, code] : named) {
        if (key == name) {
            QTest::keyClick(target, code);
            return QStringLiteral("ok ") + pressedAt;
        }
    }
    // Names are matched above, so what is left must be one character up to code 126; an empty
    // argument fails the size test. The limit also means toLatin1 below loses nothing.
    if (key.size() != 1 || key[0].unicode() > 126)
        return QStringLiteral("error no key %1").arg(key);
    QTest::keyClick(target, key[0].toLatin1());
    return QStringLiteral("ok ") + pressedAt;
}

Tickset::TimeLED* FeedTestHost::Riding() const {
    return m_board.findChild<Tickset::TimeLED*>(QStringLiteral("tledAd"));
}

// Displays that need their own layout are handled by name first; other names are looked up as a
// plain group of digits. A name that matches nothing gives "?", which Run still sends as "ok ?".
QString FeedTestHost::Shown(const QString& display) const {
    if (display == u"homeMedical" || display == u"guestMedical") {
        const bool home = display == u"homeMedical";
        Tickset::TimeLED* digits = m_board.findChild<Tickset::TimeLED*>(
            home ? QStringLiteral("tledHomeMedical") : QStringLiteral("tledGuestMedical"));
        // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
        if (digits->isHidden()) return {};
        // Three groups: minutes, seconds and tenths ("60,1,.1").
        QList<QWidget*> groups = digits->findChildren<QWidget*>(QStringLiteral("pledNumber"));
        // findChildren promises no order by Index, so the groups are sorted to put the minutes
        // first. Values 1, 5 and 3 then read "1:05.3".
        std::sort(groups.begin(), groups.end(), [](const QWidget* a, const QWidget* b) {
            return a->property("Index").toInt() < b->property("Index").toInt();
        });
        if (groups.size() < 3) return QStringLiteral("?");
        return QStringLiteral("%1 %2:%3.%4")
            .arg(m_board
                     .findChild<QLabel*>(home ? QStringLiteral("Label6") : QStringLiteral("Label7"))
                     ->text())
            .arg(groups[0]->property("Value").toInt())
            .arg(groups[1]->property("Value").toInt(), 2, 10, QLatin1Char('0'))
            .arg(groups[2]->property("Value").toInt());
    }
    if (display == u"ridingPoint") {
        const bool home =
            !m_board.findChild<QLabel*>(QStringLiteral("lblHomeRidingPoint"))->isHidden();
        const bool guest =
            !m_board.findChild<QLabel*>(QStringLiteral("lblGuestRidingPoint"))->isHidden();
        // Both labels showing at once gets an answer of its own, so that a test can tell it from
        // either side alone.
        return home && guest ? QStringLiteral("both")
               : home        ? QStringLiteral("home")
               : guest       ? QStringLiteral("guest")
                             : QStringLiteral("none");
    }
    if (display == u"clock") {
        QList<Lumiseg*> clock = m_board.findChildren<Lumiseg*>(QStringLiteral("pledClock"));
        std::sort(clock.begin(), clock.end(),
                  [](const Lumiseg* a, const Lumiseg* b) { return a->Index() < b->Index(); });
        QString text = Digits(clock);
        // The lower dot is always lit; the upper one lit too makes a colon.
        QList<Shape*> dots = m_board.findChildren<Shape*>(QStringLiteral("shpTime"));
        std::sort(dots.begin(), dots.end(),
                  [](const Shape* a, const Shape* b) { return a->Index() < b->Index(); });
        // Equal fill colours mean both dots are lit, which is how minutes and seconds are told
        // from seconds and tenths.
        const bool colon = dots.size() == 2 && dots[0]->FillColor() == dots[1]->FillColor();
        // The separator stands after the second digit, and the first may be dark.
        const int tail = colon ? 2 : 1;
        // Counting from the end makes a dark leading digit harmless: "105" with a colon becomes
        // "1:05", and "599" without one becomes "59.9".
        text.insert(text.size() - tail, colon ? u':' : u'.');
        return text;
    }
    if (display == u"riding") {
        // Two groups: minutes and seconds ("60,1") or seconds and tenths ("1,.1").
        // Read by property: the groups' class lives in the control library.
        QList<QWidget*> groups = Riding()->findChildren<QWidget*>(QStringLiteral("pledNumber"));
        std::sort(groups.begin(), groups.end(), [](const QWidget* a, const QWidget* b) {
            return a->property("Index").toInt() < b->property("Index").toInt();
        });
        if (groups.size() < 2) return QStringLiteral("?");
        const bool minutes = Riding()->GroupDividers().startsWith(u"60");
        const int high = groups[0]->property("Value").toInt();
        const int low = groups[1]->property("Value").toInt();
        // A negative high group is dark and left out, so seconds of 5 alone read ":05". Seconds
        // are padded to two places after a colon; tenths are not padded.
        return (high >= 0 ? QString::number(high) : QString()) + (minutes ? u':' : u'.') +
               (minutes ? QStringLiteral("%1").arg(low, 2, 10, QLatin1Char('0'))
                        : QString::number(low));
    }
    const QList<Lumiseg*> digits = m_board.findChildren<Lumiseg*>(display);
    if (digits.isEmpty()) return QStringLiteral("?");
    // Element 0 is the units digit.
    QList<Lumiseg*> highFirst = digits;
    // Descending order, unlike the clock above, because here the highest Index is the leftmost
    // digit.
    std::sort(highFirst.begin(), highFirst.end(), [](const Lumiseg* a, const Lumiseg* b) {
        return a->property("Index").toInt() > b->property("Index").toInt();
    });
    return Digits(highFirst);
}
