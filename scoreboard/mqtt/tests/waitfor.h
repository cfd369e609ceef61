#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>

#include <functional>

// Runs the event loop until condition holds or the deadline passes: the wait for a real
// socket or process event, never for time to go by.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        // Sleeps only until the next event; what other threads report wakes it (TestSubscriber
        // posts a call for each message), and the cap re-checks anything else.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                        int(std::min<qint64>(deadline.remainingTime(), 20)));
    }
    return true;
}
