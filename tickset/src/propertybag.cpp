/*
 * Keeps named values in a list in the order they were first written and finds them by a linear
 * search that ignores case. Values equal to their default are not stored, so reading back relies
 * on the caller passing the same default again.
 */
#include "tickset/propertybag.h"

#include <QList>

#include <utility>

namespace Tickset {

class PropertyBag::Private {
public:
    // Write appends only when this finds nothing, which keeps keys unique apart from case.
    qsizetype IndexOf(const QString& key) const {
        for (qsizetype i = 0; i < Entries.size(); ++i)
            if (Entries[i].first.compare(key, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }

    QList<std::pair<QString, QVariant>> Entries;
};

PropertyBag::PropertyBag() : d(std::make_unique<Private>()) {}
// Copies the entries into a Private of its own, so later writes to one bag do not show in the
// other.
PropertyBag::PropertyBag(const PropertyBag& other) : d(std::make_unique<Private>(*other.d)) {}
PropertyBag& PropertyBag::operator=(const PropertyBag& other) {
    if (this != &other) *d = *other.d;
    return *this;
}
PropertyBag::~PropertyBag() = default;

QVariant PropertyBag::Read(const QString& key, const QVariant& defaultValue) const {
    const qsizetype i = d->IndexOf(key);
    return i < 0 ? defaultValue : d->Entries[i].second;
}

void PropertyBag::Write(const QString& key, const QVariant& value, const QVariant& defaultValue) {
    const qsizetype i = d->IndexOf(key);
    if (value == defaultValue) {
        // Reading a missing key gives the default, so an older value must not stay behind.
        if (i >= 0) d->Entries.removeAt(i);
        return;
    }
    // Replacing a value keeps the entry's place and the spelling of its first write.
    if (i >= 0)
        d->Entries[i].second = value;
    else
        d->Entries.append({key, value});
}

// False also after a write of the default value, which leaves no entry.
bool PropertyBag::Contains(const QString& key) const {
    return d->IndexOf(key) >= 0;
}

void PropertyBag::Remove(const QString& key) {
    const qsizetype i = d->IndexOf(key);
    if (i >= 0) d->Entries.removeAt(i);
}

void PropertyBag::Clear() {
    d->Entries.clear();
}

QStringList PropertyBag::Keys() const {
    QStringList keys;
    keys.reserve(d->Entries.size());
    for (const auto& entry : d->Entries)
        keys.append(entry.first);
    return keys;
}

qsizetype PropertyBag::Count() const {
    return d->Entries.size();
}

bool PropertyBag::IsEmpty() const {
    return d->Entries.isEmpty();
}

} // namespace Tickset
