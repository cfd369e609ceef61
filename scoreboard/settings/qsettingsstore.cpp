#include "qsettingsstore.h"

#include "regularfile.h"
#include "settingsapplication.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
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

// QSettings reads the file and, while saving, the lock file that QLockFile keeps beside it.
bool SafeToOpen(const QString& fileName) {
    return IsRegularFileOrAbsent(fileName) &&
           IsRegularFileOrAbsent(fileName + QStringLiteral(".lock"));
}

} // namespace

QString QSettingsStore::UserFileName() {
    // The path QSettings itself takes for an INI file of the user scope; asking QSettings
    // would make it read the file, and an organisation-wide file besides.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(folder).filePath(kSettingsApplication + u'/' + kSettingsApplication +
                                 QStringLiteral(".ini"));
}

QSettingsStore::QSettingsStore() : QSettingsStore(UserFileName()) {}

QSettingsStore::QSettingsStore(const QString& filePath) : m_fileName(filePath) {
    if (SafeToOpen(m_fileName)) Open();
}

void QSettingsStore::Open() {
    m_settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    m_settings->setAtomicSyncRequired(true);
}

QSettingsStore::~QSettingsStore() = default;

QString QSettingsStore::Read(const QString& app, const QString& section, const QString& key,
                             const QString& defaultValue) {
    if (!m_settings || !Addressable(app, section, key)) return defaultValue;
    const QString path = KeyPath(app, section, key);
    if (const auto pending = m_pending.find(path); pending != m_pending.end())
        return pending->second;
    const QVariant value = m_settings->value(path);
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
    if (!m_settings || !Addressable(app, section, key)) return;
    m_pending[KeyPath(app, section, key)] = value;
}

bool QSettingsStore::Flush() {
    // Looked at again: a pipe may have taken the file's place since the start.
    if (!m_settings || !SafeToOpen(m_fileName)) {
        m_flushSucceeded = false;
        return false;
    }
    // QSettings keeps its first error for good: after a failed save, a fresh one tries again.
    if (!m_flushSucceeded) Open();
    for (const auto& [path, value] : m_pending)
        m_settings->setValue(path, value);
    m_settings->sync();
    QSettings::Status status = m_settings->status();
    if (status == QSettings::FormatError) {
        // QSettings keeps its first error, which may be the load's (a byte order mark, a cut
        // line) and then hides any failure of the write itself. The file tells: written
        // whole by QSettings it reads without a format error; left as it was, it does not.
        Open();
        status = m_settings->status();
    }
    m_flushSucceeded = status == QSettings::NoError;
    // Kept after a failure, so the next Flush() writes them again.
    if (m_flushSucceeded) m_pending.clear();
    return m_flushSucceeded;
}

QString QSettingsStore::SaveProblem() const {
    if (m_flushSucceeded) return QString();
    if (!m_settings || !SafeToOpen(m_fileName))
        return QStringLiteral("The settings file\n%1\nis not an ordinary file, so Tallymat "
                              "cannot save there.")
            .arg(QDir::toNativeSeparators(m_fileName));
    return QStringLiteral("Tallymat could not save the settings to\n%1\nThe folder may be "
                          "read-only, or the disk full.")
        .arg(QDir::toNativeSeparators(m_fileName));
}

QString QSettingsStore::Problem() const {
    if (m_settings) return QString();
    return QStringLiteral("The settings file\n%1\nis not an ordinary file. Tallymat starts with "
                          "its default settings and cannot save changes there.")
        .arg(QDir::toNativeSeparators(m_fileName));
}
