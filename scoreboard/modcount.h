#pragma once

#include "digitarray.h"
#include "tickset/seconds.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class Shape;
struct modWrestling;
namespace Tickset {
class TimeSource;
}

// Five independent clocks that never count ticks: every reading measures the time elapsed
// since the start, each instant cut to the tenth, so a late tick changes nothing but how often
// the picture is refreshed. The scoreboard's match clock is slot 0.
class modCount {
public:
    using Seconds = Tickset::Seconds;
    static constexpr int SlotCount = 5;

    modCount(const modWrestling& settings, Tickset::TimeSource& clock, std::function<void()> beep);

    bool IsClockRunning(int Slot);
    Seconds GetClockTime(int Slot);
    void StartClock(int Slot);
    void StopClock(int Slot);
    // The instant a running downward count reaches zero (readings are cut to the tenth, so
    // the first reading of that tenth shows 0); empty unless it runs down.
    std::optional<std::int64_t> RunOutMs(int Slot) const;
    void SetClock(Seconds Value, std::int32_t CountUp, int Slot);
    // Largest whole number not above A / B.
    static std::int16_t IntQuotient(Seconds A, Seconds B);
    void ShowClock(Seconds Value, const DigitArray& Digits, const QList<Shape*>& Dots);
    // Seconds for a typed minutes.seconds text (one beep when valid), or -1.
    std::int32_t ParseClockText(const QString& Text);
    // Typed entry on a clock display; the caller has already run the key's command.
    void ClockKeyPress(const DigitArray& Digits, int KeyAscii, std::int32_t MaxSeconds,
                       std::int32_t CountUp, int Slot, const QList<Shape*>& Dots);
    // Typed time for a time display; -1 until Enter brings a valid time.
    Seconds TimeLedKeyPress(const QString& TledName, int KeyAscii, std::int32_t MaxSeconds);

    std::array<Seconds, SlotCount> ClockPreset{};
    std::array<Seconds, SlotCount> ClockAccumulated{};
    std::array<Seconds, SlotCount> ClockElapsed{};
    std::array<bool, SlotCount> ClockRunState{};
    std::array<std::int32_t, SlotCount> ClockCountsUp{};
    std::array<bool, SlotCount> ClockStarted{};         // a start instant has been taken
    std::array<std::int64_t, SlotCount> ClockStartMs{}; // the time source's reading at start
    std::int32_t ClockResetValue = 0;
    // (0) typed into the clock, (1) its display's name, (2) typed into the advantage display,
    // (3) that display's name.
    QString EntryBuffer[4];

private:
    static bool ValidSlot(int slot) { return slot >= 0 && slot < SlotCount; }

    const modWrestling& m_settings;
    Tickset::TimeSource& m_clock;
    std::function<void()> m_beep;
};
