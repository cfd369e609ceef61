#include "journalcheckpointer.h"

#include "journalfile.h"
#include "sqlitecode.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A log longer than this (in 4 KiB pages) is started afresh after a whole checkpoint; a
// shorter one grows on. Starting it is the one write SQLite syncs, and commits wait for it,
// so it is rare: every 256 commits or so, and a restart after a crash reads at most 1 MiB.
constexpr int kRestartFrames = 256;

// History older than the previous match goes, this many changes per checkpoint.
const QString kPrune =
    QStringLiteral("DELETE FROM change WHERE id IN (SELECT id FROM change WHERE id < "
                   "(SELECT id FROM change WHERE new_match = 1 ORDER BY id DESC LIMIT 1 OFFSET 1) "
                   "ORDER BY id LIMIT 500)");

struct Checkpoint {
    bool whole = false;
    int logFrames = 0;
};

Checkpoint CheckpointLog(QSqlQuery& q) {
    if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)")) || !q.next()) return {};
    const int busy = q.value(0).toInt();
    const int log = q.value(1).toInt();
    const int moved = q.value(2).toInt();
    q.finish();
    return {busy == 0 && log == moved, log};
}

// A read snapshot held from before a checkpoint until the write mutex is taken.
void Hold(QSqlQuery& pin) {
    pin.exec(QStringLiteral("BEGIN"));
    pin.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    pin.next();
    pin.finish();
}

// One small write that also drops a batch of old history. While a snapshot holds the log,
// it is appended like any commit; otherwise, after a whole checkpoint, it starts the log
// afresh and SQLite syncs the log's header on this thread.
void Write(QSqlQuery& q) {
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return;
    const bool pruned = q.exec(kPrune) && q.numRowsAffected() > 0;
    if (pruned ||
        q.exec(QStringLiteral("PRAGMA user_version=%1").arg(JournalFile::kSchemaVersion))) {
        if (q.exec(QStringLiteral("COMMIT"))) return;
    }
    q.exec(QStringLiteral("ROLLBACK"));
}

QSqlDatabase Connect(const QString& name, const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (db.open()) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
        q.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"));
    }
    return db;
}

} // namespace

JournalCheckpointer::JournalCheckpointer(const QString& path, std::chrono::milliseconds delay)
    : m_path(path), m_delay(delay), m_thread([this](std::stop_token stop) { Run(stop); }) {}

JournalCheckpointer::~JournalCheckpointer() = default;

void JournalCheckpointer::Changed() {
    m_writes.fetch_add(1, std::memory_order_relaxed);
    if (m_due.exchange(true)) return;
    std::lock_guard lock(m_wakeMutex);
    m_wake.notify_one();
}

void JournalCheckpointer::Check(QSqlQuery& q) {
    if (q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next()) {
        const bool ok = q.value(0).toString() == QStringLiteral("ok");
        q.finish();
        if (ok) return;
        m_damageReason = QStringLiteral("a check of its pages failed");
    } else if (SqliteCode::IsDamage(q.lastError())) {
        m_damageReason = q.lastError().databaseText();
    } else {
        return;
    }
    m_damaged.store(true, std::memory_order_release);
}

void JournalCheckpointer::Run(std::stop_token stop) {
    const QString name = QStringLiteral("tallymat-checkpoint-%1").arg(quintptr(this));
    const QString pinName = name + QStringLiteral("-pin");
    {
        QSqlDatabase db = Connect(name, m_path);
        QSqlDatabase pinDb = Connect(pinName, m_path);
        QSqlQuery q(db);
        QSqlQuery pin(pinDb);
        Check(q);
        for (;;) {
            {
                std::unique_lock lock(m_wakeMutex);
                if (!m_wake.wait(lock, stop, [this] { return m_due.load(); })) break;
                // Not a poll: woken early only to stop.
                m_wake.wait_for(lock, stop, m_delay, [] { return false; });
                if (stop.stop_requested()) break;
                m_due = false;
            }
            // The snapshot keeps every other writer from starting the log afresh (and so
            // from syncing) from the moment the checkpoint completes.
            Hold(pin);
            const quint64 writesHeld = m_writes.load();
            const Checkpoint done = CheckpointLog(q);
            std::lock_guard lock(m_writeMutex);
            bool whole = done.whole && m_writes.load() == writesHeld;
            if (whole && done.logFrames <= kRestartFrames) {
                // Appended under the snapshot: the log is not whole again when it lets go.
                Write(q);
                pin.exec(QStringLiteral("COMMIT"));
            } else {
                pin.exec(QStringLiteral("COMMIT"));
                // A burst of commits outran the checkpoint: finish it with writers held off.
                if (!whole && done.logFrames > kRestartFrames) whole = CheckpointLog(q).whole;
                if (whole) Write(q);
            }
            if (whole) ++m_complete;
        }
    }
    QSqlDatabase::removeDatabase(name);
    QSqlDatabase::removeDatabase(pinName);
}
