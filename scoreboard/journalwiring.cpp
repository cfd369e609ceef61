#include "journalwiring.h"

#include "frmscoreboard.h"
#include "matchjournal.h"

#include <QShortcut>

void WireJournal(frmScoreboard& board, MatchJournal& journal) {
    // Keys that type no character, so no command key or typed entry can be affected.
    auto shortcut = [&](QKeySequence keys, void (MatchJournal::*step)()) {
        QObject::connect(new QShortcut(keys, &board), &QShortcut::activated, &journal, step);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &MatchJournal::Undo);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y), &MatchJournal::Redo);
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &MatchJournal::Redo);
    QObject::connect(&board, &frmScoreboard::Closing, &journal, &MatchJournal::LogMatchInProgress);
}
