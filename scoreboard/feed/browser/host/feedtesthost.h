#pragma once

#include "stdincommands.h"

#include <QString>

class frmScoreboard;
namespace Tickset {
class ManualTimeSource;
class TimeLED;
} // namespace Tickset

// The real scoreboard with its feed on, driven from a browser test: it reads one command a
// line on standard input and answers each with one line on standard output, "ok ..." or
// "error ...".
//   key <k>          a key on the scoreboard: a character, or Left, Right, Up, Down, Enter;
//                    answers with the time of day of the press in ms
//   focus <display>  gives a display the focus (pledClock, pledPeriod ...)
//   advance <ms>     moves the program's clock on, and ticks as the running clock would
//   shown <display>  what a display shows: clock and riding as "1:05" or "59.9", the
//                    others as their number; homeMedical and guestMedical as the caption
//                    and the time ("Injury 1:25.3", empty while none is shown);
//                    ridingPoint as "home", "guest" or "none"
//   now              the program's clock in ms
//   quit             ends the program
class FeedTestHost : public StdinCommands {
    Q_OBJECT

public:
    // clock is null when the program runs on the real clock.
    FeedTestHost(frmScoreboard& board, Tickset::ManualTimeSource* clock, QObject* parent = nullptr);

private:
    QString Run(const QString& line) override;
    QString PressKey(const QString& key);
    QString Shown(const QString& display) const;

    Tickset::TimeLED* Riding() const;

    frmScoreboard& m_board;
    Tickset::ManualTimeSource* m_clock;
};
