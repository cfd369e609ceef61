#pragma once

#include "journal.h"

#include <QDeadlineTimer>

#include <thread>

// Waits, with a deadline, for the journal's worker to finish a whole checkpoint that began
// after the call: the worker's own thread is the event waited on, not the passing of time.
inline bool WaitForCheckpoint(const Journal& journal) {
    const int seen = journal.CompleteCheckpoints();
    QDeadlineTimer deadline(10'000);
    while (journal.CompleteCheckpoints() <= seen && !deadline.hasExpired())
        std::this_thread::yield();
    return journal.CompleteCheckpoints() > seen;
}
