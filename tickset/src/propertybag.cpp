#include "tickset/propertybag.h"

namespace Tickset {

qsizetype PropertyBag::IndexOf(const QString& key) const {
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].first.compare(key, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant PropertyBag::Read(const QString& key, const QVariant& defaultValue) const {
    const qsizetype i = IndexOf(key);
    return i < 0 ? defaultValue : m_entries[i].second;
}

void PropertyBag::Write(const QString& key, const QVariant& value, const QVariant& defaultValue) {
    const qsizetype i = IndexOf(key);
    if (value == defaultValue) {
        // Reading a missing key gives the default, so an older value must not stay behind.
        if (i >= 0) m_entries.removeAt(i);
        return;
    }
    if (i >= 0)
        m_entries[i].second = value;
    else
        m_entries.append({key, value});
}

bool PropertyBag::Contains(const QString& key) const {
    return IndexOf(key) >= 0;
}

void PropertyBag::Remove(const QString& key) {
    const qsizetype i = IndexOf(key);
    if (i >= 0) m_entries.removeAt(i);
}

QStringList PropertyBag::Keys() const {
    QStringList keys;
    keys.reserve(m_entries.size());
    for (const auto& entry : m_entries)
        keys.append(entry.first);
    return keys;
}

} // namespace Tickset
