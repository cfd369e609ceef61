#pragma once

#include "settingsstore.h"

#include <QString>

#include <map>
#include <memory>

class QSettings;

// The program's store: an INI file per user, one group per section.
//
// QSettings replaces the file through QSaveFile (a new file renamed over the old one) as long
// as atomic sync is required, which this store insists on: a crash or power cut during a save
// leaves the old file or the new one, never a truncated one. Writes are held here until
// Flush(), so a save of many entries is one file write, and the file is touched only then.
//
// QSettings reads its file as it is created and again on every save, and a named pipe or a
// device there would block it for ever. So the store looks first: when the file's path, or
// that of the lock file beside it, holds anything but a regular file, the store is not
// usable. It then reads nothing, saves nothing, and says why in Problem().
class QSettingsStore final : public SettingsStore {
public:
    // The user's own store of organisation and application "Tallymat".
    QSettingsStore();
    // A store in the given INI file, for tests and tools.
    explicit QSettingsStore(const QString& filePath);
    ~QSettingsStore() override;

    QString Read(const QString& app, const QString& section, const QString& key,
                 const QString& defaultValue) override;
    void Write(const QString& app, const QString& section, const QString& key,
               const QString& value) override;
    bool Flush() override;
    QString Problem() const override;
    QString SaveProblem() const override;

    QString FileName() const { return m_fileName; }
    bool Usable() const { return m_settings != nullptr; }
    // False when the last Flush() could not replace the file; the file is then as it was.
    bool FlushSucceeded() const { return m_flushSucceeded; }

    // Where the user's store lives: the INI file QSettings would pick for organisation and
    // application "Tallymat" in the user scope, found without QSettings reading anything.
    static QString UserFileName();

private:
    void Open();

    std::unique_ptr<QSettings> m_settings;
    QString m_fileName;
    // Written since the last Flush(), by key path.
    std::map<QString, QString> m_pending;
    bool m_flushSucceeded = true;
};
