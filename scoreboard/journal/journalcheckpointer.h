#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QSqlError;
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
//
// A step that fails (opening its connections, the check, a checkpoint, its small write) means
// the log is no longer synced into the database: a power cut could lose what it holds, and
// it grows. The worker goes on trying at every change, and keeps the first failure of each
// step, with its reason, for the journal to tell.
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
    // Failures found since the last call, each step's first only, as "what it could not do
    // (the reason)". Any thread.
    QStringList TakeFailures();
    // Rounds of work the worker has finished, whether they succeeded or not.
    int Rounds() const { return m_rounds.load(); }

private:
    enum class Step { Open, Check, Checkpoint, Write };

    void Run(std::stop_token stop);
    // One checkpoint and the small write after it.
    void Round(QSqlQuery& q, QSqlQuery& pin);
    void Check(QSqlQuery& q);
    // Run on the worker: keep the step's first failure, or mark the file damaged.
    void Failed(Step step, const QString& reason);
    void Failed(Step step, const QSqlError& error);
    void Damage(const QString& reason);

    QString m_path;
    std::chrono::milliseconds m_delay;
    std::mutex m_writeMutex;
    std::mutex m_wakeMutex;
    std::condition_variable_any m_wake;
    std::atomic<bool> m_due{false};
    std::atomic<quint64> m_writes{0};
    std::atomic<int> m_complete{0};
    std::atomic<int> m_rounds{0};
    unsigned m_failedSteps = 0; // the worker's own
    std::mutex m_failureMutex;
    QStringList m_failures;
    QString m_damageReason;
    std::atomic<bool> m_damaged{false};
    std::jthread m_thread;
};
