#pragma once

#include "modwrestling.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Where the medical timers' keys begin in KeyBindings.
inline constexpr std::size_t FirstMedicalKeyBinding = 8;

// The re-bindable commands as the "Keys" tab shows them, in the order OK stores them: the
// eight original keys, then the medical timers, home and guest side by side.
struct KeyBinding {
    std::int16_t modWrestling::*Setting;
    const char* FrameCaption;
    const char* ButtonName;
    const char* LabelName;
    const char* Phrase;
    char DefaultKey;
};

inline constexpr std::array<KeyBinding, 16> KeyBindings{{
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
    {&modWrestling::HomeInjuryKey, "Home Injury Time:", "cmdHomeInjuryK", "lblHomeInjuryK",
     "start / stop the home injury time", 'i'},
    {&modWrestling::VisitorInjuryKey, "Guest Injury Time:", "cmdVisitorInjuryK",
     "lblVisitorInjuryK", "start / stop the guest injury time", 'I'},
    {&modWrestling::HomeBloodKey, "Home Blood Time:", "cmdHomeBloodK", "lblHomeBloodK",
     "start / stop the home blood time", 'd'},
    {&modWrestling::VisitorBloodKey, "Guest Blood Time:", "cmdVisitorBloodK", "lblVisitorBloodK",
     "start / stop the guest blood time", 'D'},
    {&modWrestling::HomeRecoveryKey, "Home Recovery Time:", "cmdHomeRecoveryK", "lblHomeRecoveryK",
     "start / stop the home recovery time", 'v'},
    {&modWrestling::VisitorRecoveryKey, "Guest Recovery Time:", "cmdVisitorRecoveryK",
     "lblVisitorRecoveryK", "start / stop the guest recovery time", 'V'},
    {&modWrestling::HomeHeadNeckKey, "Home Head/Neck Time:", "cmdHomeHeadNeckK", "lblHomeHeadNeckK",
     "start / stop the home head and neck time", 'n'},
    {&modWrestling::VisitorHeadNeckKey, "Guest Head/Neck Time:", "cmdVisitorHeadNeckK",
     "lblVisitorHeadNeckK", "start / stop the guest head and neck time", 'N'},
}};
