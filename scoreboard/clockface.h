#pragma once

#include "tickset/seconds.h"

#include <array>

// What the four clock digits and the upper dot show for a time: minutes:seconds from a minute
// up, seconds.tenths below. The lower dot is always lit (colon or decimal point).
struct ClockFace {
    std::array<int, 4> Digits{}; // left to right; -1 dark
    bool Colon = false;          // upper dot lit
    bool operator==(const ClockFace&) const = default;
};

// matchClock rounds whole-second display up, so 119.1 to 120.0 all show 2:00.
ClockFace ClockFaceFor(Tickset::Seconds value, bool matchClock);
