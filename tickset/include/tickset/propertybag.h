#pragma once

#include "tickset/tickset_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace Tickset {

// Named values a control stores with its host's layout. Keys compare without regard to case
// and keep the order in which they were first written.
class TICKSET_EXPORT PropertyBag {
public:
    // The value stored under key, or defaultValue when there is none.
    QVariant Read(const QString& key, const QVariant& defaultValue) const;
    // Stores value under key; a value equal to defaultValue is left out (and drops an older one).
    void Write(const QString& key, const QVariant& value, const QVariant& defaultValue);

    bool Contains(const QString& key) const;
    void Remove(const QString& key);
    void Clear() { m_entries.clear(); }
    // Keys as first written, in order.
    QStringList Keys() const;
    qsizetype Count() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.isEmpty(); }

private:
    qsizetype IndexOf(const QString& key) const;

    QList<std::pair<QString, QVariant>> m_entries;
};

} // namespace Tickset
