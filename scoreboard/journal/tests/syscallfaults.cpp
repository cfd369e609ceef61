#include "syscallfaults.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <sys/types.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_watching{false};
pthread_t g_watched;
std::atomic<int> g_syncsOnWatched{0};
std::atomic<int> g_syncsElsewhere{0};

std::atomic<SyscallFaults::Fault> g_fault{SyscallFaults::Fault::None};
pthread_t g_spared;
std::mutex g_pathMutex;
QByteArray g_pathPart;

template <typename F> F Real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool Hits(SyscallFaults::Fault fault, const char* path) {
    if (g_fault.load() != fault || pthread_equal(pthread_self(), g_spared)) return false;
    std::lock_guard lock(g_pathMutex);
    return path && std::strstr(path, g_pathPart.constData()) != nullptr;
}

bool HitsFd(SyscallFaults::Fault fault, int fd) {
    if (g_fault.load() != fault) return false;
    char link[64];
    char path[PATH_MAX] = {};
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    return n > 0 && Hits(fault, path);
}

void CountSync() {
    if (!g_watching.load()) return;
    ++(pthread_equal(pthread_self(), g_watched) ? g_syncsOnWatched : g_syncsElsewhere);
}

} // namespace

namespace SyscallFaults {

void WatchSyncs(pthread_t watched) {
    g_watched = watched;
    g_watching = true;
}

void StopWatchingSyncs() {
    g_watching = false;
}

int SyncsOnWatched() {
    return g_syncsOnWatched.load();
}

int SyncsElsewhere() {
    return g_syncsElsewhere.load();
}

void Inject(Fault fault, pthread_t spared, const QByteArray& pathPart) {
    {
        std::lock_guard lock(g_pathMutex);
        g_pathPart = pathPart;
    }
    g_spared = spared;
    g_fault = fault;
}

void Clear() {
    g_fault = Fault::None;
}

} // namespace SyscallFaults

using SyscallFaults::Fault;

extern "C" int fdatasync(int fd) {
    CountSync();
    if (HitsFd(Fault::Sync, fd)) return errno = EIO, -1;
    static const auto real = Real<int (*)(int)>("fdatasync");
    return real(fd);
}

extern "C" int fsync(int fd) {
    CountSync();
    if (HitsFd(Fault::Sync, fd)) return errno = EIO, -1;
    static const auto real = Real<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset) {
    if (HitsFd(Fault::Write, fd)) return errno = ENOSPC, -1;
    static const auto real = Real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    return real(fd, buffer, count, offset);
}

extern "C" int open64(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    const bool writes = (flags & O_ACCMODE) != O_RDONLY;
    if (Hits(Fault::Open, path) || (writes && Hits(Fault::OpenForWriting, path)))
        return errno = EACCES, -1;
    static const auto real = Real<int (*)(const char*, int, ...)>("open64");
    return real(path, flags, mode);
}
