#pragma once

#include <QList>

class QWidget;

// Moves the keyboard focus one display on, or one back, in the order given and round the
// end; each display is one stop, whichever of its digits or parts holds the focus. Qt's own
// walk goes through the window's widgets one by one: Tab stepped through the digits of a
// display, and Shift+Tab from a digit stopped at the display's frame, which hands the focus
// straight back to its first digit.
//
// From outside every display the focus goes to the first (forward) or the last. Displays
// that are hidden, disabled or take no Tab focus are passed over. True when the focus moved.
bool MoveDisplayFocus(const QList<QWidget*>& displays, bool forward);
