#pragma once

#include <QString>

// The per-user store of settings: texts addressed by application, section and key.
class SettingsStore {
public:
    SettingsStore() = default;
    virtual ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored text, or defaultValue when nothing is stored under that key.
    virtual QString Read(const QString& app, const QString& section, const QString& key,
                         const QString& defaultValue) = 0;
    // Creates or replaces the value. It is safe on disk after the next Flush().
    virtual void Write(const QString& app, const QString& section, const QString& key,
                       const QString& value) = 0;
    // Writes through everything written so far, all at once. False when that did not reach
    // the disk; what was written stays pending, so a later Flush() tries again.
    virtual bool Flush() = 0;
    // Why the store can neither read nor save, in words for the operator; empty when it works.
    virtual QString Problem() const { return QString(); }
    // Why the last Flush() failed, in words for the operator; empty after one that worked.
    virtual QString SaveProblem() const { return QString(); }
};
