#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QSqlQuery;

// Makes the journal durable off the writing thread. Commits append to SQLite's write-ahead log
// without fsync; this worker, with connections of its own, checkpoints the log into the
// database (the fsyncs) a short delay after a change.
//
// SQLite also syncs the log's header whenever a writer starts a fully checkpointed log afresh,
// and that writer would be the next commit on the GUI thread. So the worker holds a read
// snapshot while it checkpoints (no other writer can start the log afresh while it is held)
// and, under the write mutex, appends one small write of its own before it lets go: the log
// is then never whole when a commit comes. Only when the log has grown past a limit does the
// worker start it afresh itself, paying for the sync here; commits wait on the mutex only if
// they come in those few milliseconds, once in some hundreds of commits. Its small writes
// also drop, a batch at a time, history older than the previous match.
//
// First of all it checks every page of the file (which opening does not), and says when it
// found damage, so that the journal moves the file aside before it loses anything.
class JournalCheckpointer {
public:
    JournalCheckpointer(const QString& path, std::chrono::milliseconds delay);
    // Stops and joins the worker; a checkpoint under way completes first.
    ~JournalCheckpointer();
    JournalCheckpointer(const JournalCheckpointer&) = delete;
    JournalCheckpointer& operator=(const JournalCheckpointer&) = delete;

    // Every writer to the file holds this for the length of its write.
    std::mutex& WriteMutex() { return m_writeMutex; }
    // Tells the worker that a write is done; called under WriteMutex(). Cheap while a
    // checkpoint is already due.
    void Changed();
    // Checkpoints that moved the whole log into the database.
    int CompleteCheckpoints() const { return m_complete.load(); }
    // True once the worker found the file damaged; then the reason.
    bool Damaged() const { return m_damaged.load(std::memory_order_acquire); }
    QString DamageReason() const { return Damaged() ? m_damageReason : QString(); }

private:
    void Run(std::stop_token stop);
    void Check(QSqlQuery& q);

    QString m_path;
    std::chrono::milliseconds m_delay;
    std::mutex m_writeMutex;
    std::mutex m_wakeMutex;
    std::condition_variable_any m_wake;
    std::atomic<bool> m_due{false};
    std::atomic<quint64> m_writes{0};
    std::atomic<int> m_complete{0};
    QString m_damageReason;
    std::atomic<bool> m_damaged{false};
    std::jthread m_thread;
};
