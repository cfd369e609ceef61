#pragma once

#include "tickset/controlsurface.h"
#include "tickset/propertybag.h"
#include "tickset/seconds.h"
#include "tickset/tickset_export.h"
#include "tickset/timesource.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Tickset {

// Keeps a time in seconds, to the tenth, that counts up or down while it runs. It has no timer:
// each read of TimeSec measures the time afresh, and the host decides how often to read.
// The C++ setters throw std::overflow_error for a time beyond the range of Seconds; the same
// change made through the property system is refused, logged and leaves the keeper as it was.
class TICKSET_EXPORT TimeKeeper : public ControlSurface {
    Q_OBJECT
    // Seconds, to the tenth. Reading measures the time and shows it, so the read is not const;
    // writing sets the time and stops the count, and a negative time is ignored.
    Q_PROPERTY(double TimeSec READ readTimeSec WRITE writeTimeSec)
    // 1 (Up) counts up, 0 (Down) down; any other nonzero value counts up and reads back as given.
    Q_PROPERTY(int CountDirection READ CountDirection WRITE writeCountDirection NOTIFY
                   CountDirectionChanged)
    // True while the time counts.
    Q_PROPERTY(bool Running READ Running WRITE writeRunning NOTIFY RunningChanged DESIGNABLE false)

public:
    enum CountDirectionType : int { Down = 0, Up = 1 };
    Q_ENUM(CountDirectionType)

    explicit TimeKeeper(QWidget* parent = nullptr);
    ~TimeKeeper() override;

    // The current time; a downward count that has run out reads 0 from then on.
    Seconds TimeSecValue();
    // Sets the time and stops the count; a negative time is ignored.
    void SetTimeSec(Seconds value);
    double TimeSec() { return TimeSecValue().ToDouble(); }
    // As SetTimeSec; a value that is not a finite number of seconds is ignored too.
    void setTimeSec(double seconds);

    int CountDirection() const;
    void setCountDirection(int direction);
    bool Running() const;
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
    // The property system's way in: never throws.
    double readTimeSec();
    void writeTimeSec(double seconds);
    void writeCountDirection(int direction);
    void writeRunning(bool running);

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace Tickset
