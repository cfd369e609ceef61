#include "tickset/timekeeper.h"

#include "bagvalues.h"
#include "plaindecimal.h"
#include "tickset/propertybag.h"
#include "tickset/timesource.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tickset {

namespace {
constexpr bool DefaultRunning = false;
constexpr int DefaultCountDirection = Down;
} // namespace

TimeKeeper::TimeKeeper(QWidget* parent)
    : ControlSurface(parent), m_label(new QLabel(QStringLiteral("00:00:00.0"), this)),
      m_source(&DefaultTimeSource()) {
    m_label->setObjectName(QStringLiteral("lblTime"));
    // Input on the label is the label's own; only the keeper's bare surface raises events.
    m_label->setAttribute(Qt::WA_NoMousePropagation);
    m_label->adjustSize();
    resize(sizeHint());
}

TimeKeeper::~TimeKeeper() = default;

void TimeKeeper::SetTimeSource(TimeSource* source) {
    m_source = source ? source : &DefaultTimeSource();
}

Seconds TimeKeeper::TimeSecValue() {
    const bool counting = m_started && m_running;
    const std::int64_t now = counting ? m_source->NowMs() : 0;
    const Seconds elapsed = counting ? ElapsedTenths(m_startMs, now) : Seconds();

    // Worked out in full before anything is stored, so an overflow changes nothing.
    Seconds result;
    bool usedUp = false;
    if (CountsUp()) {
        result = m_baseTime + elapsed;
    } else if (m_baseTime - elapsed > Seconds()) {
        result = m_baseTime - elapsed;
    } else {
        usedUp = true;
    }

    m_elapsed = elapsed;
    if (usedUp) {
        // The run ends at 0 for good: it restarts from this instant, so that a later stop or
        // a turn to counting up starts from 0 and not from below it.
        m_baseTime = Seconds();
        m_elapsed = Seconds();
        if (counting) m_startMs = now;
    }
    Show(result);
    return result;
}

void TimeKeeper::SetTimeSec(Seconds value) {
    if (value < Seconds()) return;
    setRunning(false);
    m_baseTime = value;
    m_elapsed = Seconds();
    Show(value);
}

void TimeKeeper::setTimeSec(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) return;
    try {
        SetTimeSec(Seconds::FromDouble(seconds));
    } catch (const std::overflow_error&) {
        // Beyond the range of a seconds value: ignored like any other unusable time.
    }
}

void TimeKeeper::setRunning(bool running) {
    if (running == m_running) return;
    if (running) {
        m_startMs = m_source->NowMs();
        m_started = true;
        m_elapsed = Seconds();
    } else if (CountsUp()) {
        // Time after the most recent read is not counted.
        m_baseTime = m_baseTime + m_elapsed;
    } else {
        m_baseTime = std::max(Seconds(), m_baseTime - m_elapsed);
    }
    m_running = running;
    emit RunningChanged(m_running);
}

std::optional<TimeKeeper::Run> TimeKeeper::CurrentRun() const {
    if (!m_running || !m_started) return std::nullopt;
    return Run{m_startMs, m_baseTime};
}

void TimeKeeper::Resume(Run run) {
    if (run.From < Seconds()) return;
    SetTimeSec(run.From);
    m_startMs = run.StartMs;
    m_started = true;
    m_running = true;
    emit RunningChanged(m_running);
}

void TimeKeeper::StopAt(std::int64_t atMs) {
    if (!m_running) return;
    if (m_started) m_elapsed = ElapsedTenths(m_startMs, std::max(atMs, m_startMs));
    setRunning(false);
}

void TimeKeeper::setCountDirection(int direction) {
    if (direction == m_countDirection) return;
    if ((direction != 0) == CountsUp()) {
        // Another name for the same direction: the run goes on untouched.
        m_countDirection = direction;
    } else {
        // Folds the run into the base time and restarts it from now the other way.
        const bool wasRunning = m_running;
        setRunning(false);
        m_countDirection = direction;
        setRunning(wasRunning);
    }
    emit CountDirectionChanged(m_countDirection);
}

void TimeKeeper::ReadProperties(const PropertyBag& bag) {
    const bool running = BagBoolean(bag, "PRunning", DefaultRunning);
    const int direction = BagInteger(bag, "PCountDirection", DefaultCountDirection,
                                     std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
    // Stored as they are: no start instant is taken, so a keeper loaded running counts nothing
    // until it is stopped and started again.
    m_started = false;
    m_elapsed = Seconds();
    if (running != m_running) {
        m_running = running;
        emit RunningChanged(m_running);
    }
    if (direction != m_countDirection) {
        m_countDirection = direction;
        emit CountDirectionChanged(m_countDirection);
    }
}

void TimeKeeper::WriteProperties(PropertyBag& bag) const {
    bag.Write("PRunning", m_running, DefaultRunning);
    bag.Write("PCountDirection", m_countDirection, DefaultCountDirection);
}

QSize TimeKeeper::sizeHint() const {
    return m_label->sizeHint();
}

void TimeKeeper::Show(Seconds value) {
    const QString text = PlainDecimal(value);
    if (text == m_label->text()) return;
    m_label->setText(text);
    m_label->adjustSize();
}

} // namespace Tickset
