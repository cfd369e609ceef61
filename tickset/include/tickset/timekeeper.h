#pragma once

#include "tickset/controlsurface.h"
#include "tickset/seconds.h"
#include "tickset/tickset_export.h"

#include <cstdint>
#include <optional>

class QLabel;

namespace Tickset {

class PropertyBag;
class TimeSource;

enum CountDirectionType : int { Down = 0, Up = 1 };

// Keeps a time in seconds, to the tenth, that counts up or down while it runs. It has no timer:
// each read of TimeSec measures the time afresh, and the host decides how often to read.
class TICKSET_EXPORT TimeKeeper : public ControlSurface {
    Q_OBJECT
    // Reading TimeSec measures the time and shows it, so the read is not const.
    Q_PROPERTY(double TimeSec READ TimeSec WRITE setTimeSec)
    Q_PROPERTY(
        int CountDirection READ CountDirection WRITE setCountDirection NOTIFY CountDirectionChanged)
    Q_PROPERTY(bool Running READ Running WRITE setRunning NOTIFY RunningChanged DESIGNABLE false)

public:
    using enum CountDirectionType;

    explicit TimeKeeper(QWidget* parent = nullptr);
    ~TimeKeeper() override;

    // The current time; a downward count that has run out reads 0 from then on.
    Seconds TimeSecValue();
    // Sets the time and stops the count; a negative time is ignored.
    void SetTimeSec(Seconds value);
    double TimeSec() { return TimeSecValue().ToDouble(); }
    // As SetTimeSec; a value that is not a finite number of seconds is ignored too.
    void setTimeSec(double seconds);

    // 1 counts up, 0 down; any other nonzero value counts up and reads back as given.
    int CountDirection() const { return m_countDirection; }
    void setCountDirection(int direction);
    bool Running() const { return m_running; }
    void setRunning(bool running);

    // A count in progress: the instant it started and the time shown then. Empty while the
    // keeper stands or has not taken a start instant.
    struct Run {
        std::int64_t StartMs = 0;
        Seconds From;
        bool operator==(const Run&) const = default;
    };
    std::optional<Run> CurrentRun() const;
    // Counts on from run.From as if started at run.StartMs, so a restored run goes on exactly
    // where it was; a negative time is ignored.
    void Resume(Run run);
    // Stops as of the instant atMs (never before the run began): time after it is not counted,
    // however late the stop is noticed.
    void StopAt(std::int64_t atMs);

    // Where time comes from; nullptr restores DefaultTimeSource(). Not owned.
    void SetTimeSource(TimeSource* source);

    // Named values: "PRunning", "PCountDirection". A loaded running state counts nothing until
    // the keeper is stopped and started again.
    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    QSize sizeHint() const override;

signals:
    void CountDirectionChanged(int direction);
    void RunningChanged(bool running);

private:
    bool CountsUp() const { return m_countDirection != 0; }
    void Show(Seconds value);

    QLabel* m_label = nullptr;
    TimeSource* m_source = nullptr;
    bool m_running = false;
    int m_countDirection = Down;
    Seconds m_baseTime;
    Seconds m_elapsed;
    bool m_started = false;
    std::int64_t m_startMs = 0;
};

} // namespace Tickset
