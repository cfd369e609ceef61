#pragma once

#include "modwrestling.h"

#include <QtGlobal>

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
    {&modWrestling::StartStopClockKey, QT_TRANSLATE_NOOP("frmOptions", "Start / Stop Key:"),
     "cmdStartStopK", "lblStartStopK", QT_TRANSLATE_NOOP("frmOptions", "start / stop the clock")},
    {&modWrestling::ResetClockKey, QT_TRANSLATE_NOOP("frmOptions", "Reset Clock Key:"), "cmdResetK",
     "lblResetK", QT_TRANSLATE_NOOP("frmOptions", "reset the clock")},
    {&modWrestling::ResetMatchKey, QT_TRANSLATE_NOOP("frmOptions", "Reset Match Key:"),
     "cmdResetMatchK", "lblResetMatchK", QT_TRANSLATE_NOOP("frmOptions", "reset the match")},
    {&modWrestling::ResetPeriodKey, QT_TRANSLATE_NOOP("frmOptions", "Increment Period Key:"),
     "cmdResetPeriodK", "lblResetPeriodK", QT_TRANSLATE_NOOP("frmOptions", "reset to next period")},
    {&modWrestling::ClearKey, QT_TRANSLATE_NOOP("frmOptions", "# Clear Key:"), "cmdClearK",
     "lblClearK", QT_TRANSLATE_NOOP("frmOptions", "clear a number")},
    {&modWrestling::Home1Key, QT_TRANSLATE_NOOP("frmOptions", "Home Score +1:"), "cmdHome1K",
     "lblHome1K", QT_TRANSLATE_NOOP("frmOptions", "increment home score")},
    {&modWrestling::Visitor1Key, QT_TRANSLATE_NOOP("frmOptions", "Visitor Score + 1:"),
     "cmdVisitor1K", "lblVisitor1K", QT_TRANSLATE_NOOP("frmOptions", "increment visitor score")},
    {&modWrestling::BuzzerKey, QT_TRANSLATE_NOOP("frmOptions", "Buzzer Key:"), "cmdBuzzerK",
     "lblBuzzerK", QT_TRANSLATE_NOOP("frmOptions", "sound the buzzer")},
    {&modWrestling::HomeInjuryKey, QT_TRANSLATE_NOOP("frmOptions", "Home Injury Time:"),
     "cmdHomeInjuryK", "lblHomeInjuryK",
     QT_TRANSLATE_NOOP("frmOptions", "start / stop the home injury time")},
    {&modWrestling::VisitorInjuryKey, QT_TRANSLATE_NOOP("frmOptions", "Guest Injury Time:"),
     "cmdVisitorInjuryK", "lblVisitorInjuryK",
     QT_TRANSLATE_NOOP("frmOptions", "start / stop the guest injury time")},
    {&modWrestling::HomeBloodKey, QT_TRANSLATE_NOOP("frmOptions", "Home Blood Time:"),
     "cmdHomeBloodK", "lblHomeBloodK",
     QT_TRANSLATE_NOOP("frmOptions", "start / stop the home blood time")},
    {&modWrestling::VisitorBloodKey, QT_TRANSLATE_NOOP("frmOptions", "Guest Blood Time:"),
     "cmdVisitorBloodK", "lblVisitorBloodK",
     QT_TRANSLATE_NOOP("frmOptions", "start / stop the guest blood time")},
    {&modWrestling::HomeRecoveryKey, QT_TRANSLATE_NOOP("frmOptions", "Home Recovery Time:"),
     "cmdHomeRecoveryK", "lblHomeRecoveryK",
     QT_TRANSLATE_NOOP("frmOptions", "start / stop the home recovery time")},
    {&modWrestling::VisitorRecoveryKey, QT_TRANSLATE_NOOP("frmOptions", "Guest Recovery Time:"),
     "cmdVisitorRecoveryK", "lblVisitorRecoveryK",
     QT_TRANSLATE_NOOP("frmOptions", "start / stop the guest recovery time")},
    {&modWrestling::HomeHeadNeckKey, QT_TRANSLATE_NOOP("frmOptions", "Home Head/Neck Time:"),
     "cmdHomeHeadNeckK", "lblHomeHeadNeckK",
     QT_TRANSLATE_NOOP("frmOptions", "start / stop the home head and neck time")},
    {&modWrestling::VisitorHeadNeckKey, QT_TRANSLATE_NOOP("frmOptions", "Guest Head/Neck Time:"),
     "cmdVisitorHeadNeckK", "lblVisitorHeadNeckK",
     QT_TRANSLATE_NOOP("frmOptions", "start / stop the guest head and neck time")},
}};
