#pragma once

#include "modwrestling.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <cstdint>

// The seven colours as the "Colors" tab shows them, in the order OK stores them. Reset
// Colors gives each its default from the settings table, as a new modWrestling holds it.
struct ColorBinding {
    std::int32_t modWrestling::*Setting;
    const char* FrameCaption;
    const char* SwatchName;
    const char* ButtonName;
};

inline constexpr std::array<ColorBinding, 7> ColorBindings{{
    {&modWrestling::FormColor, QT_TRANSLATE_NOOP("frmOptions", "Background:"), "picBackC",
     "cmdBackC"},
    {&modWrestling::TextColor, QT_TRANSLATE_NOOP("frmOptions", "Text Color:"), "picTextC",
     "cmdTextC"},
    {&modWrestling::LEDBackColor, QT_TRANSLATE_NOOP("frmOptions", "LED Back Color:"), "picLedBackC",
     "cmdLedBackC"},
    {&modWrestling::LEDScoreColor, QT_TRANSLATE_NOOP("frmOptions", "LED Match Color:"),
     "picLedScoreC", "cmdLedScoreC"},
    {&modWrestling::LEDTimeColor, QT_TRANSLATE_NOOP("frmOptions", "LED Time Color:"), "picLedTimeC",
     "cmdLedTimeC"},
    {&modWrestling::HomeColor, QT_TRANSLATE_NOOP("frmOptions", "Home Color:"), "picHomeC",
     "cmdHomeC"},
    {&modWrestling::VisitorColor, QT_TRANSLATE_NOOP("frmOptions", "Visitor Color:"), "picVisitorC",
     "cmdVisitorC"},
}};

// Where a setting sits in ColorBindings.
constexpr std::size_t ColorIndex(std::int32_t modWrestling::*setting) {
    for (std::size_t i = 0; i < ColorBindings.size(); ++i)
        if (ColorBindings[i].Setting == setting) return i;
    return ColorBindings.size();
}
