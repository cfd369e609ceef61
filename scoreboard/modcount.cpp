#include "modcount.h"

#include "clockface.h"
#include "lumiseg.h"
#include "modwrestling.h"
#include "shape.h"

#include <algorithm>
#include <stdexcept>

using Tickset::Seconds;

modCount::modCount(const modWrestling& settings) : m_settings(settings) {}

std::int16_t modCount::IntQuotient(Seconds A, Seconds B) {
    if (B.Ticks() == 0) throw std::invalid_argument("division by a zero time");
    std::int64_t q = A.Ticks() / B.Ticks();
    if ((A.Ticks() % B.Ticks() != 0) && ((A.Ticks() < 0) != (B.Ticks() < 0))) --q;
    if (q < INT16_MIN || q > INT16_MAX) throw std::overflow_error("quotient out of range");
    return std::int16_t(q);
}

void modCount::ShowClock(Seconds Value, const DigitArray& Digits, const QList<Shape*>& Dots) {
    const bool matchClock = !Digits.isEmpty() && Digits.front()->objectName() == u"pledClock";
    const ClockFace face = ClockFaceFor(Value, matchClock);
    if (Dots.size() >= 2) {
        Dots[1]->setFillColor(m_settings.TextColor);
        Dots[0]->setFillColor(face.Colon ? m_settings.TextColor : m_settings.LEDBackColor);
    }
    for (qsizetype d = 0; d < Digits.size() && d < qsizetype(face.Digits.size()); ++d)
        Digits[d]->setCaption(face.Digits[d]);
}
