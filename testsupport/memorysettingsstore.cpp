/*
 * Keeps settings in a map keyed by app, section and key, with a record of the traffic beside it.
 * Read(), Write() and Flush() record themselves, while Preset(), Contains() and Value() touch only
 * the map, so a test can prepare and inspect the store without disturbing the record.
 */
#include "memorysettingsstore.h"

QString MemorySettingsStore::Read(const QString& app, const QString& section, const QString& key,
                                  const QString& defaultValue) {
    // Recorded before the lookup, so a read that falls back to the default counts too.
    m_reads.append(section + u'/' + key);
    const auto found = m_values.find({app, section, key});
    return found == m_values.end() ? defaultValue : found->second;
}

void MemorySettingsStore::Write(const QString& app, const QString& section, const QString& key,
                                const QString& value) {
    m_values[{app, section, key}] = value;
    m_writes.append({app, section, key, value});
}

bool MemorySettingsStore::Flush() {
    ++m_flushCount;
    // Equal to m_writes.size() until the next Write(), which shows whether a write came after the
    // last flush.
    m_writesAtLastFlush = m_writes.size();
    return true;
}

void MemorySettingsStore::Preset(const QString& app, const QString& section, const QString& key,
                                 const QString& value) {
    m_values[{app, section, key}] = value;
}

bool MemorySettingsStore::Contains(const QString& app, const QString& section,
                                   const QString& key) const {
    return m_values.contains({app, section, key});
}

QString MemorySettingsStore::Value(const QString& app, const QString& section,
                                   const QString& key) const {
    const auto found = m_values.find({app, section, key});
    return found == m_values.end() ? QString() : found->second;
}
