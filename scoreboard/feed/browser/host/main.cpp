// The live feed of the program for the browser tests: the feed turned on at the given port,
// the program's clock under the test's control.
#include "feedtesthost.h"
#include "livefeed.h"
#include "modwrestling.h"
#include "tickset/timesource.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(TALLYMAT_VERSION));
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: feed_testhost PORT\n");
        return 2;
    }
    bool ok = false;
    const int port = args[1].toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
        std::fprintf(stderr, "not a port: %s\n", qPrintable(args[1]));
        return 2;
    }

    modWrestling settings;
    settings.Feed = {true, static_cast<std::uint16_t>(port), false};
    Tickset::ManualTimeSource clock(43'200'000);
    LiveFeed feed(settings, clock);
    feed.ApplySettings();
    if (!feed.IsListening()) {
        std::fprintf(stderr, "%s\n", qPrintable(feed.Status()));
        return 1;
    }
    FeedTestHost host(feed, clock);
    std::printf("ready %d\n", port);
    std::fflush(stdout);
    return QApplication::exec();
}
