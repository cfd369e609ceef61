#pragma once

#include <QString>

namespace Tickset {

class PropertyBag;

// Typed reads of named values. A value that is missing, of an unusable kind or outside the
// range of its type gives the default, as a layout without that key would.
int BagInteger(const PropertyBag& bag, const QString& key, int defaultValue, int min, int max);
bool BagBoolean(const PropertyBag& bag, const QString& key, bool defaultValue);
float BagSingle(const PropertyBag& bag, const QString& key, float defaultValue);
QString BagString(const PropertyBag& bag, const QString& key, const QString& defaultValue);

} // namespace Tickset
