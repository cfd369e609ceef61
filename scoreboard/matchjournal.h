#pragma once

#include "bout.h"
#include "matchstate.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class Journal;
class frmScoreboard;
namespace Tickset {
class TimeSource;
}

// Keeps the journal in step with a scoreboard: every change of the match is committed before
// the screen shows it, a running clock once a second as well (so a crash costs at most that
// second), undo and redo go back through the journal's history, and a finished match goes to
// the bout log. Journal faults reach the operator once each through notify, never the
// spectators' board. Lives as long as the board (it is the board's child).
class MatchJournal : public QObject {
    Q_OBJECT

public:
    struct Seams {
        Tickset::TimeSource* Clock = nullptr;       // the board's clock
        std::function<qint64()> WallClockMs;        // for the journal's and the bouts' times
        std::function<void(const QString&)> Notify; // a message to the operator
    };

    // Restores the journalled match onto the freshly loaded board (stopped, as a restart must
    // leave it) unless it is a fresh board itself, then follows the board.
    MatchJournal(Journal& journal, frmScoreboard& board, Seams seams,
                 const std::optional<MatchState>& restore);

    // Ctrl+Z and Ctrl+Y: the operator's last change taken back (or the last undone one made
    // again); time that ran stays as it is (OperatorStep says part by part). A step the
    // journal holds in a form this program refuses changes nothing and is told.
    void Undo();
    void Redo();
    // The once-a-second save while a clock runs: the values it shows now.
    void CommitRunning();

    // Whether a change for this reason is one the operator can take back.
    static bool IsUndoable(const QString& reason);
    // Whether a journalled match holds anything a fresh board would not show.
    static bool WorthRestoring(const MatchState& state);

signals:
    // A finished match, as it went to the bout log (or would have, were the journal off).
    void BoutLogged(const Bout& bout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(const MatchState& state, const QString& reason);
    void Commit(const MatchState& state, const QString& reason, bool undoable,
                const std::optional<MatchState>& instantBefore = std::nullopt);
    void Step(bool undo);
    void LogBout(const MatchState& finished);
    void TellOperator();

    Journal& m_journal;
    frmScoreboard& m_board;
    Seams m_seams;
    QTimer m_running;
    MatchState m_last;  // as last committed, running counts frozen
    MatchState m_shown; // the board as last announced, running counts as they run
    // The undos made since the last other change, latest last: the change as the journal
    // gave it, and the board just before it was undone.
    struct Undone {
        QJsonObject before;
        QJsonObject after;
        MatchState board;
    };
    std::vector<Undone> m_undone;
    QString m_applying; // "Undo" or "Redo" while one is put on the board
    qint64 m_matchStartedMs = 0;
};

// The match the journal holds, if it can be read; a refused one leaves a notice in *notice.
std::optional<MatchState> JournalledMatch(Journal& journal, QString* notice);

// One line for the splash: what a restart brings back ("Restored: match 12, period 2, 1:23").
QString RestoredSummary(const MatchState& state);
