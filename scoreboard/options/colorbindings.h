#pragma once

#include "modwrestling.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The seven colours as the "Colors" tab shows them, in the order OK stores them.
// ResetValue is 0x00BBGGRR and equals the setting's default.
struct ColorBinding {
    std::int32_t modWrestling::*Setting;
    const char* FrameCaption;
    const char* SwatchName;
    const char* ButtonName;
    std::int32_t ResetValue;
};

inline constexpr std::array<ColorBinding, 7> ColorBindings{{
    {&modWrestling::FormColor, "Background:", "picBackC", "cmdBackC", 0x404040},
    {&modWrestling::TextColor, "Text Color:", "picTextC", "cmdTextC", 0xFFFFFF},
    {&modWrestling::LEDBackColor, "LED Back Color:", "picLedBackC", "cmdLedBackC", 0x000000},
    {&modWrestling::LEDScoreColor, "LED Match Color:", "picLedScoreC", "cmdLedScoreC", 0x0080FF},
    {&modWrestling::LEDTimeColor, "LED Time Color:", "picLedTimeC", "cmdLedTimeC", 0x00FFFF},
    {&modWrestling::HomeColor, "Home Color:", "picHomeC", "cmdHomeC", 0x00C000},
    {&modWrestling::VisitorColor, "Visitor Color:", "picVisitorC", "cmdVisitorC", 0x0000FF},
}};

// Where a setting sits in ColorBindings.
constexpr std::size_t ColorIndex(std::int32_t modWrestling::*setting) {
    for (std::size_t i = 0; i < ColorBindings.size(); ++i)
        if (ColorBindings[i].Setting == setting) return i;
    return ColorBindings.size();
}
