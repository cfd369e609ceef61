// Costs of the match journal on this machine's disk (a temporary folder; TMPDIR picks the disk):
//   BM_Commit/gap    one match state committed on the calling thread while the checkpoint
//                    worker runs; gap is the pause between commits in ms (0: back to back,
//                    20: a busy operator). Counters: median_us and p99_us of single commits,
//                    and cpu_*: the committing thread's own CPU time, apart from preemption.
//   BM_Restart/n     what the program does at start with a journal of a match of n changes:
//                    open it and read the last state. Counter: db_kb, the file's size.
//   BM_UndoRedo/n    an undo or redo with the commit of what it gave back, in such a match.
// Before the benchmarks it prints the first open in the process, which also loads Qt's SQLite
// driver. Run: build/release/bin/journal_bench
#include "journal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {

// A state of the size the scoreboard commits.
QJsonObject MatchState(int n) {
    return {
        {"version", 1},
        {"homeMatch", n % 100},
        {"guestMatch", 1},
        {"homeScore", 12},
        {"guestScore", QJsonValue::Null},
        {"match", 4},
        {"period", 2},
        {"weight", 152},
        {"clock", QJsonObject{{"presetTenths", 1200},
                              {"accumulatedTenths", 350 + n},
                              {"running", true},
                              {"startedAtMs", 43200000},
                              {"countsUp", false},
                              {"resetSeconds", 120}}},
        {"advantage", "home"},
        {"homeRiding", QJsonObject{{"tenths", 125}, {"running", true}, {"startedAtMs", 43200000}}},
        {"guestRiding", QJsonObject{{"tenths", 40}, {"running", false}, {"startedAtMs", 0}}}};
}

// Fills in median and 99th percentile of the samples, in microseconds.
void Percentiles(benchmark::State& state, std::vector<double>& samples, const char* prefix = "") {
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end());
    const std::string p = prefix;
    state.counters[p + "median_us"] = samples[samples.size() / 2];
    state.counters[p + "p99_us"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    state.counters[p + "max_us"] = samples.back();
}

// CPU time of the calling thread: what a commit costs apart from waiting and preemption.
double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

void BM_Commit(benchmark::State& state) {
    QTemporaryDir dir;
    Journal journal(dir.path());
    const auto gap = std::chrono::milliseconds(state.range(0));
    std::vector<double> samples, cpu;
    int n = 0;
    for (auto _ : state) {
        const QJsonObject match = MatchState(++n);
        QElapsedTimer timer;
        timer.start();
        const double cpuStart = ThreadCpuUs();
        journal.Commit(match, n % 5 == 0 ? "Tick" : "HomePoint", n % 5 != 0, n);
        cpu.push_back(ThreadCpuUs() - cpuStart);
        samples.push_back(double(timer.nsecsElapsed()) / 1000.0);
        if (gap.count() > 0) {
            state.PauseTiming();
            std::this_thread::sleep_for(gap);
            state.ResumeTiming();
        }
    }
    Percentiles(state, samples);
    Percentiles(state, cpu, "cpu_");
    state.counters["checkpoints"] = journal.CompleteCheckpoints();
}

void BM_Restart(benchmark::State& state) {
    QTemporaryDir dir;
    {
        Journal journal(dir.path());
        journal.Commit(MatchState(0), Journal::kNewMatchReason, true, 0);
        for (int n = 1; n < state.range(0); ++n)
            journal.Commit(MatchState(n), n % 3 == 0 ? "Tick" : "HomePoint", n % 3 != 0, n);
    }
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto journal = std::make_unique<Journal>(dir.path());
        benchmark::DoNotOptimize(journal->LastState());
        samples.push_back(double(timer.nsecsElapsed()) / 1000.0);
        state.PauseTiming();
        journal.reset();
        state.ResumeTiming();
    }
    Percentiles(state, samples);
    state.counters["db_kb"] = double(QFileInfo(dir.filePath("tallymat.sqlite")).size()) / 1024.0;
}

// Ctrl+Z and Ctrl+Y deep into a match of n changes, each followed by the commit of the state
// it gave back, as the scoreboard does: the cost of the key press, journal side.
void BM_UndoRedo(benchmark::State& state) {
    QTemporaryDir dir;
    Journal journal(dir.path());
    journal.Commit(MatchState(0), Journal::kNewMatchReason, true, 0);
    for (int n = 1; n < state.range(0); ++n)
        journal.Commit(MatchState(n), n % 3 == 0 ? "Tick" : "HomePoint", n % 3 != 0, n);
    std::vector<double> samples;
    bool undo = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const std::optional<QJsonObject> back = undo ? journal.Undo() : journal.Redo();
        if (back) journal.Commit(*back, undo ? "Undo" : "Redo", false, 0);
        samples.push_back(double(timer.nsecsElapsed()) / 1000.0);
        undo = !undo;
    }
    Percentiles(state, samples);
}

} // namespace

BENCHMARK(BM_UndoRedo)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_Commit)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(20000);
BENCHMARK(BM_Commit)->Arg(20)->Unit(benchmark::kMicrosecond)->Iterations(250);
BENCHMARK(BM_Restart)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    {
        QTemporaryDir dir;
        QElapsedTimer timer;
        timer.start();
        Journal journal(dir.path());
        std::printf("First open in the process (loads the SQLite driver): %.1f ms\n",
                    double(timer.nsecsElapsed()) / 1e6);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
