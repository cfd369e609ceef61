#include "bagvalues.h"

#include "tickset/propertybag.h"

#include <QVariant>

namespace Tickset {

int BagInteger(const PropertyBag& bag, const QString& key, int defaultValue, int min, int max) {
    const QVariant v = bag.Read(key, defaultValue);
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < min || n > max) return defaultValue;
    return int(n);
}

bool BagBoolean(const PropertyBag& bag, const QString& key, bool defaultValue) {
    const QVariant v = bag.Read(key, defaultValue);
    if (!v.canConvert<bool>()) return defaultValue;
    return v.toBool();
}

float BagSingle(const PropertyBag& bag, const QString& key, float defaultValue) {
    const QVariant v = bag.Read(key, defaultValue);
    bool ok = false;
    const float f = v.toFloat(&ok);
    return ok ? f : defaultValue;
}

QString BagString(const PropertyBag& bag, const QString& key, const QString& defaultValue) {
    const QVariant v = bag.Read(key, defaultValue);
    if (!v.canConvert<QString>()) return defaultValue;
    return v.toString();
}

} // namespace Tickset
