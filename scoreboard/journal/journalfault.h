#pragma once

// Why the journal is off, or what it had to do to open. Every fault leaves the scoreboard
// running; the journal carries a one-line notice for the operator with each.
enum class JournalFault {
    None,
    // The folder cannot be created or written, the disk is full, or a write failed: the
    // scoreboard runs without the journal.
    Unwritable,
    // A second Tallymat holds the lock file: this one runs without the journal.
    Locked,
    // The file was damaged, or not a journal of ours: it was moved aside under a time-stamped
    // name and a fresh journal started.
    MovedAside,
};
