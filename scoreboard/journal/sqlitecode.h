#pragma once

#include <QSqlError>

// The primary SQLite result code behind a Qt SQL error (Qt reports it as text; the extended
// codes carry the primary one in their low byte). The values are SQLite's own.
namespace SqliteCode {
inline constexpr int kError = 1;
inline constexpr int kCorrupt = 11;
inline constexpr int kNotADatabase = 26;

inline int Of(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

// A file that SQLite cannot read as a database, or one whose pages contradict each other.
inline bool IsDamage(const QSqlError& error) {
    const int code = Of(error);
    return code == kCorrupt || code == kNotADatabase;
}
} // namespace SqliteCode
