#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace Tickset {
class TimeSource;
}

// Tells the log (tallymat.overview) of a message the overview could not read, with the
// reason: the first at once, then at most one line a minute, which counts those held back
// meanwhile, so a flood of bad messages cannot fill the log.
class DroppedMessages {
public:
    static constexpr std::int64_t QuietMs = 60'000;

    explicit DroppedMessages(Tickset::TimeSource& clock) : m_clock(clock) {}

    void Drop(const QString& topic, const QString& reason);

private:
    Tickset::TimeSource& m_clock;
    std::optional<std::int64_t> m_loggedAtMs;
    int m_held = 0;
};
