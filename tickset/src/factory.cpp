/*
 * Creates a control from its textual identifier, ignoring case; an unknown identifier gives null,
 * and the caller owns a control created without a parent.
 */
#include "tickset/factory.h"

#include "tickset/timekeeper.h"
#include "tickset/timeled.h"

namespace Tickset {

QWidget* CreateControl(const QString& identifier, QWidget* parent) {
    if (identifier.compare(QLatin1String("Tickset.TimeKeeper"), Qt::CaseInsensitive) == 0)
        return new TimeKeeper(parent);
    if (identifier.compare(QLatin1String("Tickset.TimeLED"), Qt::CaseInsensitive) == 0)
        return new TimeLED(parent);
    return nullptr;
}

} // namespace Tickset
