#include "qsettingsstore.h"

#include "settingsapplication.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {

// Entries of another application keep their own top-level group, so they can never
// overwrite ours.
QString KeyPath(const QString& app, const QString& section, const QString& key) {
    const QString group = app == kSettingsApplication ? section : app + u'/' + section;
    return group + u'/' + key;
}

bool Addressable(const QString& app, const QString& section, const QString& key) {
    return !app.isEmpty() && !section.isEmpty() && !key.isEmpty();
}

} // namespace

QSettingsStore::QSettingsStore()
    : QSettingsStore(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                 kSettingsApplication, kSettingsApplication)) {}

QSettingsStore::QSettingsStore(const QString& filePath)
    : QSettingsStore(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

QSettingsStore::QSettingsStore(std::unique_ptr<QSettings> settings)
    : m_settings(std::move(settings)) {
    m_settings->setAtomicSyncRequired(true);
}

QSettingsStore::~QSettingsStore() = default;

QString QSettingsStore::Read(const QString& app, const QString& section, const QString& key,
                             const QString& defaultValue) {
    if (!Addressable(app, section, key)) return defaultValue;
    const QVariant value = m_settings->value(KeyPath(app, section, key));
    if (!value.isValid()) return defaultValue;
    // The INI reader splits an unquoted value at commas; a hand-edited "Smith, Jones" is
    // still one text to us. (What we write ourselves is quoted and comes back whole.)
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u", ");
    if (value.typeId() == QMetaType::QString || value.canConvert<QString>())
        return value.toString();
    return defaultValue;
}

void QSettingsStore::Write(const QString& app, const QString& section, const QString& key,
                           const QString& value) {
    if (!Addressable(app, section, key)) return;
    m_settings->setValue(KeyPath(app, section, key), value);
}

void QSettingsStore::Flush() {
    m_settings->sync();
    m_flushSucceeded = m_settings->status() == QSettings::NoError;
}

QString QSettingsStore::FileName() const {
    return m_settings->fileName();
}
