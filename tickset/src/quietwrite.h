#pragma once

#include "ticksetlog.h"

#include <QObject>
#include <QVariant>

#include <exception>

namespace Tickset {

// Runs a change asked for through the property system. Qt cannot carry an exception back
// through QObject::setProperty, so a change the control refuses is logged with its reason;
// the setters undo nothing because they change nothing before they throw.
template <class Change>
void WriteQuietly(const QObject& control, const char* property, const QVariant& value,
                  Change&& change) {
    try {
        change();
    } catch (const std::exception& e) {
        qCWarning(lcTickset).nospace()
            << control.metaObject()->className() << " " << control.objectName() << ": " << property
            << " = " << value << " refused, control unchanged: " << e.what();
    }
}

} // namespace Tickset
