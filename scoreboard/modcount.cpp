#include "modcount.h"

#include "clockface.h"
#include "lumiseg.h"
#include "modwrestling.h"
#include "shape.h"
#include "tickset/timesource.h"

#include <algorithm>
#include <stdexcept>

using Tickset::Seconds;

modCount::modCount(const modWrestling& settings, Tickset::TimeSource& clock,
                   std::function<void()> beep)
    : m_settings(settings), m_clock(clock), m_beep(std::move(beep)) {}

bool modCount::IsClockRunning(int Slot) {
    if (!ValidSlot(Slot)) {
        m_beep();
        return false;
    }
    return ClockRunState[Slot];
}

Seconds modCount::GetClockTime(int Slot) {
    if (!ValidSlot(Slot)) return Seconds();
    const std::int64_t now = m_clock.NowMs();
    ClockElapsed[Slot] = (ClockStarted[Slot] && ClockRunState[Slot])
                             ? Tickset::ElapsedTenths(ClockStartMs[Slot], now)
                             : Seconds();
    const Seconds rest = ClockPreset[Slot] - ClockAccumulated[Slot] - ClockElapsed[Slot];
    if (!ClockCountsUp[Slot] && rest <= Seconds()) {
        ClockAccumulated[Slot] = ClockPreset[Slot];
        return Seconds();
    }
    return ClockCountsUp[Slot] ? ClockPreset[Slot] + ClockAccumulated[Slot] + ClockElapsed[Slot]
                               : rest;
}

void modCount::StartClock(int Slot) {
    if (!ValidSlot(Slot) || ClockRunState[Slot]) return;
    ClockStartMs[Slot] = m_clock.NowMs();
    ClockStarted[Slot] = true;
    ClockElapsed[Slot] = Seconds();
    ClockRunState[Slot] = true;
}

void modCount::StopClock(int Slot) {
    if (!ValidSlot(Slot) || !ClockRunState[Slot]) return;
    ClockAccumulated[Slot] += ClockElapsed[Slot];
    ClockRunState[Slot] = false;
}

std::optional<std::int64_t> modCount::RunOutMs(int Slot) const {
    if (!ValidSlot(Slot) || !ClockRunState[Slot] || !ClockStarted[Slot] || ClockCountsUp[Slot])
        return std::nullopt;
    const Seconds left = std::max(Seconds(), ClockPreset[Slot] - ClockAccumulated[Slot]);
    constexpr std::int64_t perTenth = Seconds::TicksPerSecond / 10;
    const std::int64_t tenthsLeft = (left.Ticks() + perTenth - 1) / perTenth;
    return (Tickset::TenthOf(ClockStartMs[Slot]) + tenthsLeft) * 100;
}

void modCount::SetClock(Seconds Value, std::int32_t CountUp, int Slot) {
    if (!ValidSlot(Slot)) return;
    ClockPreset[Slot] = Value;
    ClockAccumulated[Slot] = Seconds();
    ClockElapsed[Slot] = Seconds();
    StopClock(Slot);
    ClockCountsUp[Slot] = CountUp;
}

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

std::int32_t modCount::ParseClockText(const QString& Text) {
    if (Text.size() > 8) return -1;
    for (QChar c : Text)
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.') return -1;
    const QStringList parts = Text.split(u'.');
    if (parts.size() > 2) return -1;
    const int minutes = parts[0].isEmpty() ? 0 : parts[0].toInt();
    const int seconds = parts.size() < 2 || parts[1].isEmpty() ? 0 : parts[1].toInt();
    if (minutes > 59 || seconds > 59) return -1;
    m_beep();
    return minutes * 60 + seconds;
}

void modCount::ClockKeyPress(const DigitArray& Digits, int KeyAscii, std::int32_t MaxSeconds,
                             std::int32_t CountUp, int Slot, const QList<Shape*>& Dots) {
    const QString name = Digits.isEmpty() ? QString() : Digits.front()->objectName();
    if (EntryBuffer[1] != name) {
        EntryBuffer[0].clear();
        EntryBuffer[1] = name;
    }
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.') EntryBuffer[0] += QChar(KeyAscii);
    if (KeyAscii == ' ') EntryBuffer[0].clear();
    if (KeyAscii == 13) {
        const std::int32_t v = ParseClockText(EntryBuffer[0]);
        if (v != -1 && v <= MaxSeconds) {
            SetClock(Seconds::FromWhole(v), CountUp, Slot);
            ClockResetValue = v;
            ShowClock(GetClockTime(Slot), Digits, Dots);
        }
        EntryBuffer[0].clear();
    }
}

Seconds modCount::TimeLedKeyPress(const QString& TledName, int KeyAscii, std::int32_t MaxSeconds) {
    const Seconds refused = Seconds::FromWhole(-1);
    if (EntryBuffer[3] != TledName) {
        EntryBuffer[2].clear();
        EntryBuffer[3] = TledName;
    }
    if ((KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.') EntryBuffer[2] += QChar(KeyAscii);
    if (KeyAscii == ' ') EntryBuffer[2].clear();
    if (KeyAscii != 13) return refused;
    const std::int32_t v = ParseClockText(EntryBuffer[2]);
    EntryBuffer[2].clear();
    return (v != -1 && v <= MaxSeconds) ? Seconds::FromWhole(v) : refused;
}
