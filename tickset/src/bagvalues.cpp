/*
 * Each read hands its default to the bag, so a missing key comes back as the default and passes
 * through the same conversion as a stored value. A conversion that fails, or an integer outside
 * the caller's range, is logged through one shared helper and replaced by the default, so bad data
 * never throws here.
 */
#include "bagvalues.h"

#include "tickset/propertybag.h"
#include "ticksetlog.h"

#include <QVariant>

namespace Tickset {

namespace {

template <class T>
void Unusable(const QString& key, const QVariant& v, const char* wanted, const T& defaultValue) {
    qCInfo(lcTickset).nospace() << "named value " << key << " = " << v << " is not " << wanted
                                << "; the default " << defaultValue << " is used";
}

} // namespace

int BagInteger(const PropertyBag& bag, const QString& key, int defaultValue, int min, int max) {
    const QVariant v = bag.Read(key, defaultValue);
    bool ok = false;
    // Read as 64 bits so the range test comes before narrowing: 40000 against a max of 32767 gives
    // the default instead of a wrapped number.
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < min || n > max) {
        Unusable(key, v, max > 32767 ? "a 32-bit whole number" : "a 16-bit whole number",
                 defaultValue);
        return defaultValue;
    }
    return int(n);
}

bool BagBoolean(const PropertyBag& bag, const QString& key, bool defaultValue) {
    const QVariant v = bag.Read(key, defaultValue);
    // This tests the kind of value, not its content: a text passes, and toBool then takes it as
    // true unless it is empty, "0" or "false".
    if (!v.canConvert<bool>()) {
        Unusable(key, v, "a Boolean", defaultValue);
        return defaultValue;
    }
    return v.toBool();
}

float BagSingle(const PropertyBag& bag, const QString& key, float defaultValue) {
    const QVariant v = bag.Read(key, defaultValue);
    bool ok = false;
    const float f = v.toFloat(&ok);
    if (!ok) {
        Unusable(key, v, "a number", defaultValue);
        return defaultValue;
    }
    return f;
}

QString BagString(const PropertyBag& bag, const QString& key, const QString& defaultValue) {
    const QVariant v = bag.Read(key, defaultValue);
    if (!v.canConvert<QString>()) {
        Unusable(key, v, "a text", defaultValue);
        return defaultValue;
    }
    return v.toString();
}

} // namespace Tickset
