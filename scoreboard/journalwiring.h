#pragma once

class MatchJournal;
class frmScoreboard;

// Undo and redo on the board's keys (Ctrl+Z; Ctrl+Y or Ctrl+Shift+Z), and the bout log when the
// board closes. Neither the board nor the journal knows the other; this joins them.
void WireJournal(frmScoreboard& board, MatchJournal& journal);
