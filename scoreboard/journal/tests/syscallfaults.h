#pragma once

#include <QByteArray>

#include <pthread.h>

// The journal's tests interpose the C library calls SQLite makes on its files (this program
// exports its symbols, so SQLite finds these first): to see which thread syncs, and to make
// a call fail as a full disk, a read-only file or a failing disk would. Every call is passed
// on to the C library unless a fault applies to it.
namespace SyscallFaults {

// Counts the syncs of one thread and of every other.
void WatchSyncs(pthread_t watched);
void StopWatchingSyncs();
int SyncsOnWatched();
int SyncsElsewhere();

enum class Fault {
    None,
    OpenForWriting, // an open that may write fails with EACCES: the file is read-only
    Open,           // every open fails with EACCES
    Write,          // a write fails with ENOSPC: the disk is full
    Sync,           // a sync fails with EIO
};

// From now on, the fault hits calls on files whose path contains pathPart, made on any
// thread but spared (the thread that commits, so that only the journal's worker suffers).
void Inject(Fault fault, pthread_t spared, const QByteArray& pathPart);
void Clear();

} // namespace SyscallFaults
