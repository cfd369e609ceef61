#pragma once

#include "digitarray.h"

#include <QList>

class QWidget;
struct modWrestling;

// Colours of the scoreboard's controls.
namespace modColor {

// Labels take TextColor and picture boxes LEDBackColor, except the controls excluded by name.
void SetControlColors(const QList<QWidget*>& controls, const modWrestling& settings,
                      const QList<QWidget*>& exclusions = {});

// Every digit of a display (or a single display) gets LEDBackColor as its back colour, then
// color as its lit colour.
void SetLedColors(const DigitArray& display, int color, const modWrestling& settings);
void SetLedColors(QWidget* display, int color, const modWrestling& settings);

} // namespace modColor
