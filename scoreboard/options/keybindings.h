#pragma once

#include "modwrestling.h"

#include <array>
#include <cstdint>

// The eight re-bindable commands as the "Keys" tab shows them, in the order OK stores them.
struct KeyBinding {
    std::int16_t modWrestling::*Setting;
    const char* FrameCaption;
    const char* ButtonName;
    const char* LabelName;
    const char* Phrase;
    char DefaultKey;
};

inline constexpr std::array<KeyBinding, 8> KeyBindings{{
    {&modWrestling::StartStopClockKey, "Start / Stop Key:", "cmdStartStopK", "lblStartStopK",
     "start / stop the clock", 's'},
    {&modWrestling::ResetClockKey, "Reset Clock Key:", "cmdResetK", "lblResetK", "reset the clock",
     'r'},
    {&modWrestling::ResetMatchKey, "Reset Match Key:", "cmdResetMatchK", "lblResetMatchK",
     "reset the match", 'm'},
    {&modWrestling::ResetPeriodKey, "Increment Period Key:", "cmdResetPeriodK", "lblResetPeriodK",
     "reset to next period", 'p'},
    {&modWrestling::ClearKey, "# Clear Key:", "cmdClearK", "lblClearK", "clear a number", 'c'},
    {&modWrestling::Home1Key, "Home Score +1:", "cmdHome1K", "lblHome1K", "increment home score",
     'q'},
    {&modWrestling::Visitor1Key, "Visitor Score + 1:", "cmdVisitor1K", "lblVisitor1K",
     "increment visitor score", 'w'},
    {&modWrestling::BuzzerKey, "Buzzer Key:", "cmdBuzzerK", "lblBuzzerK", "sound the buzzer", 'b'},
}};
