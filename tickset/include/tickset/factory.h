#pragma once

#include "tickset/tickset_export.h"

#include <QString>

class QWidget;

namespace Tickset {

// Creates the control named "Tickset.TimeKeeper" or "Tickset.TimeLED" (case does not matter)
// as a child of parent; any other name gives nullptr.
TICKSET_EXPORT QWidget* CreateControl(const QString& identifier, QWidget* parent);

} // namespace Tickset
