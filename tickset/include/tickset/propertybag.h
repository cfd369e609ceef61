#pragma once

#include "tickset/tickset_export.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace Tickset {

// Named values a control stores with its host's layout. Keys compare without regard to case
// and keep the order in which they were first written. A bag is a value: copies are independent.
class TICKSET_EXPORT PropertyBag {
public:
    PropertyBag();
    PropertyBag(const PropertyBag& other);
    PropertyBag& operator=(const PropertyBag& other);
    ~PropertyBag();

    // The value stored under key, or defaultValue when there is none.
    QVariant Read(const QString& key, const QVariant& defaultValue) const;
    // Stores value under key; a value equal to defaultValue is left out (and drops an older one).
    void Write(const QString& key, const QVariant& value, const QVariant& defaultValue);

    bool Contains(const QString& key) const;
    void Remove(const QString& key);
    void Clear();
    // Keys as first written, in order.
    QStringList Keys() const;
    qsizetype Count() const;
    bool IsEmpty() const;

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace Tickset
