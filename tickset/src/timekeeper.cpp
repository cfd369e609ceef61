#include "tickset/timekeeper.h"

#include "bagvalues.h"
#include "plaindecimal.h"
#include "quietwrite.h"
#include "ticksetlog.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tickset {

namespace {
constexpr bool DefaultRunning = false;
constexpr int DefaultCountDirection = TimeKeeper::Down;
} // namespace

class TimeKeeper::Private {
public:
    bool CountsUp() const { return m_countDirection != 0; }
    void Show(Seconds value) {
        const QString text = PlainDecimal(value);
        if (text == m_label->text()) return;
        m_label->setText(text);
        m_label->adjustSize();
    }

    QLabel* m_label = nullptr;
    TimeSource* m_source = nullptr;
    bool m_running = false;
    int m_countDirection = DefaultCountDirection;
    Seconds m_baseTime;
    Seconds m_elapsed;
    bool m_started = false;
    std::int64_t m_startMs = 0;
};

TimeKeeper::TimeKeeper(QWidget* parent) : ControlSurface(parent), d(std::make_unique<Private>()) {
    d->m_label = new QLabel(QStringLiteral("00:00:00.0"), this);
    d->m_source = &DefaultTimeSource();
    d->m_label->setObjectName(QStringLiteral("lblTime"));
    // Input on the label is the label's own; only the keeper's bare surface raises events.
    d->m_label->setAttribute(Qt::WA_NoMousePropagation);
    d->m_label->adjustSize();
    resize(sizeHint());
}

TimeKeeper::~TimeKeeper() = default;

int TimeKeeper::CountDirection() const {
    return d->m_countDirection;
}

bool TimeKeeper::Running() const {
    return d->m_running;
}

void TimeKeeper::SetTimeSource(TimeSource* source) {
    d->m_source = source ? source : &DefaultTimeSource();
}

Seconds TimeKeeper::TimeSecValue() {
    const bool counting = d->m_started && d->m_running;
    const std::int64_t now = counting ? d->m_source->NowMs() : 0;
    const Seconds elapsed = counting ? ElapsedTenths(d->m_startMs, now) : Seconds();

    // Worked out in full before anything is stored, so an overflow changes nothing.
    Seconds result;
    bool usedUp = false;
    if (d->CountsUp()) {
        result = d->m_baseTime + elapsed;
    } else if (d->m_baseTime - elapsed > Seconds()) {
        result = d->m_baseTime - elapsed;
    } else {
        usedUp = true;
    }

    d->m_elapsed = elapsed;
    if (usedUp) {
        // The run ends at 0 for good: it restarts from this instant, so that a later stop or
        // a turn to counting up starts from 0 and not from below it.
        d->m_baseTime = Seconds();
        d->m_elapsed = Seconds();
        if (counting) d->m_startMs = now;
    }
    d->Show(result);
    return result;
}

void TimeKeeper::SetTimeSec(Seconds value) {
    if (value < Seconds()) {
        qCDebug(lcTickset).nospace() << "TimeKeeper " << objectName()
                                     << ": TimeSec = " << value.ToDouble() << " ignored: negative";
        return;
    }
    setRunning(false);
    d->m_baseTime = value;
    d->m_elapsed = Seconds();
    d->Show(value);
}

void TimeKeeper::setTimeSec(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        qCDebug(lcTickset).nospace() << "TimeKeeper " << objectName() << ": TimeSec = " << seconds
                                     << " ignored: not a finite time from 0 up";
        return;
    }
    Seconds value;
    try {
        value = Seconds::FromDouble(seconds);
    } catch (const std::overflow_error&) {
        // Beyond the range of a seconds value: ignored like any other unusable time.
        qCDebug(lcTickset).nospace() << "TimeKeeper " << objectName() << ": TimeSec = " << seconds
                                     << " ignored: beyond the range of a seconds value";
        return;
    }
    SetTimeSec(value);
}

double TimeKeeper::readTimeSec() {
    try {
        return TimeSecValue().ToDouble();
    } catch (const std::overflow_error& e) {
        // Nothing was stored by the failed read; the time without the current run stands.
        qCWarning(lcTickset).nospace()
            << "TimeKeeper " << objectName() << ": TimeSec not measured: " << e.what();
        return d->m_baseTime.ToDouble();
    }
}

void TimeKeeper::writeTimeSec(double seconds) {
    WriteQuietly(*this, "TimeSec", seconds, [&] { setTimeSec(seconds); });
}

void TimeKeeper::writeCountDirection(int direction) {
    WriteQuietly(*this, "CountDirection", direction, [&] { setCountDirection(direction); });
}

void TimeKeeper::writeRunning(bool running) {
    WriteQuietly(*this, "Running", running, [&] { setRunning(running); });
}

void TimeKeeper::setRunning(bool running) {
    if (running == d->m_running) return;
    if (running) {
        d->m_startMs = d->m_source->NowMs();
        d->m_started = true;
        d->m_elapsed = Seconds();
    } else if (d->CountsUp()) {
        // Time after the most recent read is not counted.
        d->m_baseTime = d->m_baseTime + d->m_elapsed;
    } else {
        d->m_baseTime = std::max(Seconds(), d->m_baseTime - d->m_elapsed);
    }
    d->m_running = running;
    emit RunningChanged(d->m_running);
}

std::optional<TimeKeeper::Run> TimeKeeper::CurrentRun() const {
    if (!d->m_running || !d->m_started) return std::nullopt;
    return Run{d->m_startMs, d->m_baseTime};
}

void TimeKeeper::Resume(Run run) {
    if (run.From < Seconds()) return;
    SetTimeSec(run.From);
    d->m_startMs = run.StartMs;
    d->m_started = true;
    d->m_running = true;
    emit RunningChanged(d->m_running);
}

void TimeKeeper::StopAt(std::int64_t atMs) {
    if (!d->m_running) return;
    if (d->m_started) d->m_elapsed = ElapsedTenths(d->m_startMs, std::max(atMs, d->m_startMs));
    setRunning(false);
}

void TimeKeeper::setCountDirection(int direction) {
    if (direction == d->m_countDirection) return;
    if ((direction != 0) == d->CountsUp()) {
        // Another name for the same direction: the run goes on untouched.
        d->m_countDirection = direction;
    } else {
        // Folds the run into the base time and restarts it from now the other way.
        const bool wasRunning = d->m_running;
        setRunning(false);
        d->m_countDirection = direction;
        setRunning(wasRunning);
    }
    emit CountDirectionChanged(d->m_countDirection);
}

void TimeKeeper::ReadProperties(const PropertyBag& bag) {
    const bool running = BagBoolean(bag, "PRunning", DefaultRunning);
    const int direction = BagInteger(bag, "PCountDirection", DefaultCountDirection,
                                     std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
    // Stored as they are: no start instant is taken, so a keeper loaded running counts nothing
    // until it is stopped and started again.
    d->m_started = false;
    d->m_elapsed = Seconds();
    if (running != d->m_running) {
        d->m_running = running;
        emit RunningChanged(d->m_running);
    }
    if (direction != d->m_countDirection) {
        d->m_countDirection = direction;
        emit CountDirectionChanged(d->m_countDirection);
    }
}

void TimeKeeper::WriteProperties(PropertyBag& bag) const {
    bag.Write("PRunning", d->m_running, DefaultRunning);
    bag.Write("PCountDirection", d->m_countDirection, DefaultCountDirection);
}

QSize TimeKeeper::sizeHint() const {
    return d->m_label->sizeHint();
}

} // namespace Tickset
