#pragma once

#include "digitarray.h"
#include "tickset/seconds.h"

#include <QList>
#include <QString>

#include <cstdint>

class Shape;
struct modWrestling;

// Draws a time on a clock display: the digits and the colon. The time itself is the match's
// (ClockState), so nothing here counts or keeps one.
class modCount {
public:
    using Seconds = Tickset::Seconds;

    explicit modCount(const modWrestling& settings);

    // Largest whole number not above A / B.
    static std::int16_t IntQuotient(Seconds A, Seconds B);
    void ShowClock(Seconds Value, const DigitArray& Digits, const QList<Shape*>& Dots);

private:
    const modWrestling& m_settings;
};
