// The load run: many mats' scoreboards changing their match fast through one broker.
//   mqtt_load MATS CHANGES_PER_SECOND SECONDS
// Each change types a new match number into a real scoreboard process (mqtt_testhost), so the
// delay measured runs from the key to a subscriber holding the message.
#include "mosquittobroker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

#include <mosquitto.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Sends and arrivals are both stamped here, in one process on a clock that never steps back, so
// their difference is a true delay.
std::int64_t NowUs() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
        .count();
}

// User and system CPU time of a process, in clock ticks.
long long CpuTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = stat.readAll();
    // The process name in parentheses may itself hold spaces or brackets, so splitting starts
    // after the last one. The text then begins with the third field of stat, which puts utime
    // (field 14) at index 11 and stime (field 15) at index 12.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : 0;
}

// Filled on mosquitto's network thread and read on the main thread, so both members need the
// mutex.
struct Arrivals {
    std::mutex mutex;
    // (mat, match number) -> when it arrived, microseconds.
    std::map<std::pair<int, int>, std::int64_t> first;
    long long messages = 0;
};

// Runs on the thread that mosquitto_loop_start started. The time is taken before parsing and
// before waiting for the lock, so neither adds to the delay.
void OnMessage(mosquitto*, void* self, const mosquitto_message* message) {
    const std::int64_t at = NowUs();
    auto* arrivals = static_cast<Arrivals*>(self);
    const QString topic = QString::fromUtf8(message->topic);
    // Parts count from 0: in tallymat/v1/Load/mat/7/state part 4 is the mat, 7.
    const int mat = topic.section(u'/', 4, 4).toInt();
    const QJsonObject state =
        QJsonDocument::fromJson(
            QByteArray(static_cast<const char*>(message->payload), message->payloadlen))
            .object()
            .value(QStringLiteral("state"))
            .toObject();
    const int match = state.value(QStringLiteral("match")).toInt(-1);
    std::lock_guard lock(arrivals->mutex);
    ++arrivals->messages;
    // emplace leaves an existing entry alone, so a message delivered twice, as QoS 1 allows, keeps
    // its earliest time.
    arrivals->first.emplace(std::pair{mat, match}, at);
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank: of 200 values, p 0.99 gives 0.99 * 199 + 0.5 = 197.51, so index 197, and p 1.0
    // gives index 199, the maximum.
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: mqtt_load MATS CHANGES_PER_SECOND SECONDS\n");
        return 2;
    }
    // atoi gives 0 for text that is no number, which becomes 1 here. The upper limits keep rate *
    // seconds at 360000 or less.
    const int mats = std::clamp(atoi(argv[1]), 1, 200);
    const int rate = std::clamp(atoi(argv[2]), 1, 100);
    const int seconds = std::clamp(atoi(argv[3]), 1, 3600);

    MosquittoBroker broker;
    QString error;
    if (!broker.Start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    Arrivals arrivals;
    mosquitto_lib_init();
    mosquitto* watcher = mosquitto_new("load-watcher", true, &arrivals);
    mosquitto_message_callback_set(watcher, OnMessage);
    mosquitto_connect(watcher, "127.0.0.1", broker.Port(), 60);
    mosquitto_subscribe(watcher, nullptr, "tallymat/v1/Load/mat/+/state", 1);
    mosquitto_loop_start(watcher);

    std::vector<std::unique_ptr<QProcess>> hosts;
    for (int m = 1; m <= mats; ++m) {
        auto host = std::make_unique<QProcess>();
        host->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        host->start(QStringLiteral(TALLYMAT_MQTT_TESTHOST),
                    {QString::number(broker.Port()), QStringLiteral("Load"), QString::number(m)});
        hosts.push_back(std::move(host));
    }
    for (auto& host : hosts) {
        // Each says "ready" once its window is up; answers after that are read and dropped.
        while (!host->canReadLine() && host->waitForReadyRead(30000)) {
        }
        host->readAll();
        // QProcess would otherwise keep buffering the answers in memory for the whole run.
        QObject::connect(host.get(), &QProcess::readyReadStandardOutput, host.get(),
                         [h = host.get()] { h->readAll(); });
    }
    // Every mat online and its first state in, before the clock of the run starts.
    QElapsedTimer settle;
    settle.start();
    // Gives up waiting after 30 s. The lock is released before events are processed, so OnMessage
    // can file arrivals meanwhile.
    while (settle.elapsed() < 30000) {
        {
            std::lock_guard lock(arrivals.mutex);
            if (arrivals.first.size() >= std::size_t(mats)) break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    // Keyed like Arrivals::first, so the two can be matched after the run. Only the main thread
    // uses it.
    std::map<std::pair<int, int>, std::int64_t> sent;
    const long long brokerStart = CpuTicks(broker.Pid());
    const long long hostStart = CpuTicks(hosts.front()->processId());
    QElapsedTimer run;
    run.start();
    int round = 0;
    const int rounds = rate * seconds;
    QTimer pace;
    pace.setTimerType(Qt::PreciseTimer);
    QObject::connect(&pace, &QTimer::timeout, [&] {
        // Catch up if a round came late, so the rate holds over the run.
        while (round < rounds && run.elapsed() >= std::int64_t(round) * 1000 / rate) {
            // At 4 changes a second rounds fall due at 0, 250 and 500 ms; a call at 520 ms that
            // finds only the first one sent sends the other two at once.
            ++round;
            for (int m = 1; m <= mats; ++m) {
                sent[{m, round}] = NowUs();
                hosts[m - 1]->write(QByteArray("match ") + QByteArray::number(round) + '\n');
            }
        }
        if (round >= rounds) {
            pace.stop();
            // Messages still under way get 3 s to arrive; after that they count as lost.
            QTimer::singleShot(3000, &app, &QCoreApplication::quit);
        }
    });
    pace.start(5);
    QCoreApplication::exec();
    // Takes off the 3 s wait after the last round, so the two values must change together.
    const double elapsed = run.elapsed() / 1000.0 - 3.0;
    const double brokerCpu = double(CpuTicks(broker.Pid()) - brokerStart) / sysconf(_SC_CLK_TCK);
    const double hostCpu =
        double(CpuTicks(hosts.front()->processId()) - hostStart) / sysconf(_SC_CLK_TCK);

    std::vector<double> delays;
    long long lost = 0;
    {
        std::lock_guard lock(arrivals.mutex);
        for (const auto& [key, at] : sent) {
            const auto it = arrivals.first.find(key);
            if (it == arrivals.first.end())
                ++lost;
            else
                delays.push_back(double(it->second - at) / 1000.0);
        }
    }
    std::printf("mats %d, %d changes a second each, %d s (%zu changes sent)\n", mats, rate, seconds,
                sent.size());
    std::printf("messages lost: %lld\n", lost);
    std::printf("end-to-end delay, key to subscriber: median %.1f ms, p99 %.1f ms, max %.1f ms\n",
                Percentile(delays, 0.5), Percentile(delays, 0.99), Percentile(delays, 1.0));
    std::printf("CPU of the broker: %.1f %% of one core\n", 100.0 * brokerCpu / elapsed);
    std::printf("CPU of one scoreboard: %.1f %% of one core\n", 100.0 * hostCpu / elapsed);

    for (auto& host : hosts)
        host->closeWriteChannel();
    for (auto& host : hosts)
        if (!host->waitForFinished(5000)) host->kill();
    // The disconnect comes first: without force, mosquitto_loop_stop waits for the network thread,
    // which ends only after a disconnect. That thread must be gone before arrivals goes out of
    // scope.
    mosquitto_disconnect(watcher);
    mosquitto_loop_stop(watcher, false);
    mosquitto_destroy(watcher);
    return lost == 0 ? 0 : 1;
}
