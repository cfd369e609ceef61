#pragma once

#include "modwrestling.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Where the medical timers' keys begin in KeyBindings.
inline constexpr std::size_t FirstMedicalKeyBinding = 8;

// The re-bindable commands as the "Keys" tab shows them, in the order OK stores them: the
// eight original keys, then the medical timers, home and guest side by side. Reset Keys
// gives each its default from the settings table, as a new modWrestling holds it.
struct KeyBinding {
    std::int16_t modWrestling::*Setting;
    const char* FrameCaption;
    const char* ButtonName;
    const char* LabelName;
    const char* Phrase;
};

inline constexpr std::array<KeyBinding, 16> KeyBindings{{
    {&modWrestling::StartStopClockKey, "Start / Stop Key:", "cmdStartStopK", "lblStartStopK",
     "start / stop the clock"},
    {&modWrestling::ResetClockKey, "Reset Clock Key:", "cmdResetK", "lblResetK", "reset the clock"},
    {&modWrestling::ResetMatchKey, "Reset Match Key:", "cmdResetMatchK", "lblResetMatchK",
     "reset the match"},
    {&modWrestling::ResetPeriodKey, "Increment Period Key:", "cmdResetPeriodK", "lblResetPeriodK",
     "reset to next period"},
    {&modWrestling::ClearKey, "# Clear Key:", "cmdClearK", "lblClearK", "clear a number"},
    {&modWrestling::Home1Key, "Home Score +1:", "cmdHome1K", "lblHome1K", "increment home score"},
    {&modWrestling::Visitor1Key, "Visitor Score + 1:", "cmdVisitor1K", "lblVisitor1K",
     "increment visitor score"},
    {&modWrestling::BuzzerKey, "Buzzer Key:", "cmdBuzzerK", "lblBuzzerK", "sound the buzzer"},
    {&modWrestling::HomeInjuryKey, "Home Injury Time:", "cmdHomeInjuryK", "lblHomeInjuryK",
     "start / stop the home injury time"},
    {&modWrestling::VisitorInjuryKey, "Guest Injury Time:", "cmdVisitorInjuryK",
     "lblVisitorInjuryK", "start / stop the guest injury time"},
    {&modWrestling::HomeBloodKey, "Home Blood Time:", "cmdHomeBloodK", "lblHomeBloodK",
     "start / stop the home blood time"},
    {&modWrestling::VisitorBloodKey, "Guest Blood Time:", "cmdVisitorBloodK", "lblVisitorBloodK",
     "start / stop the guest blood time"},
    {&modWrestling::HomeRecoveryKey, "Home Recovery Time:", "cmdHomeRecoveryK", "lblHomeRecoveryK",
     "start / stop the home recovery time"},
    {&modWrestling::VisitorRecoveryKey, "Guest Recovery Time:", "cmdVisitorRecoveryK",
     "lblVisitorRecoveryK", "start / stop the guest recovery time"},
    {&modWrestling::HomeHeadNeckKey, "Home Head/Neck Time:", "cmdHomeHeadNeckK", "lblHomeHeadNeckK",
     "start / stop the home head and neck time"},
    {&modWrestling::VisitorHeadNeckKey, "Guest Head/Neck Time:", "cmdVisitorHeadNeckK",
     "lblVisitorHeadNeckK", "start / stop the guest head and neck time"},
}};
