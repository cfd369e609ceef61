#pragma once

#include "settingsstore.h"

#include <QList>
#include <QStringList>

#include <map>
#include <tuple>

// A store held in memory, for tests: it remembers what was read and written, in order.
class MemorySettingsStore final : public SettingsStore {
public:
    struct Entry {
        QString app;
        QString section;
        QString key;
        QString value;
        bool operator==(const Entry&) const = default;
    };

    QString Read(const QString& app, const QString& section, const QString& key,
                 const QString& defaultValue) override;
    void Write(const QString& app, const QString& section, const QString& key,
               const QString& value) override;
    bool Flush() override;

    // Stores a value without recording a write: the store as an earlier run left it.
    void Preset(const QString& app, const QString& section, const QString& key,
                const QString& value);
    bool Contains(const QString& app, const QString& section, const QString& key) const;
    // The stored text; a null string when there is none.
    QString Value(const QString& app, const QString& section, const QString& key) const;
    std::size_t Size() const { return m_values.size(); }

    // "Section/Key" of every Read(), in order.
    QStringList Reads() const { return m_reads; }
    const QList<Entry>& Writes() const { return m_writes; }
    int FlushCount() const { return m_flushCount; }
    // How many writes had been made when Flush() was last called.
    qsizetype WritesAtLastFlush() const { return m_writesAtLastFlush; }

private:
    using Address = std::tuple<QString, QString, QString>;

    std::map<Address, QString> m_values;
    QStringList m_reads;
    QList<Entry> m_writes;
    int m_flushCount = 0;
    qsizetype m_writesAtLastFlush = 0;
};
