#pragma once

#include "settingsstore.h"

#include <memory>

class QSettings;

// The program's store: an INI file per user, one group per section.
//
// QSettings replaces the file through QSaveFile (a new file renamed over the old one) as long
// as atomic sync is required, which this store insists on: a crash or power cut during a save
// leaves the old file or the new one, never a truncated one. Writes are held in memory until
// Flush(), so a save of many entries is one file write.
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
    void Flush() override;

    QString FileName() const;
    // False when the last Flush() could not replace the file; the file is then as it was.
    bool FlushSucceeded() const { return m_flushSucceeded; }

private:
    explicit QSettingsStore(std::unique_ptr<QSettings> settings);

    std::unique_ptr<QSettings> m_settings;
    bool m_flushSucceeded = true;
};
