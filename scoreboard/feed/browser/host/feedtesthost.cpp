#include "feedtesthost.h"

#include "livefeed.h"
#include "tickset/timesource.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <unistd.h>

FeedTestHost::FeedTestHost(LiveFeed& feed, Tickset::ManualTimeSource& clock, QObject* parent)
    : QObject(parent), m_feed(feed), m_clock(clock),
      m_input(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&m_input, &QSocketNotifier::activated, this, &FeedTestHost::ReadCommands);
}

void FeedTestHost::ReadCommands() {
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        // The test has gone; so does the host.
        m_input.setEnabled(false);
        QCoreApplication::quit();
        return;
    }
    m_pending.append(buffer, n);
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        if (line.isEmpty()) continue;
        const QByteArray answer = Run(line).toUtf8() + '\n';
        std::fwrite(answer.constData(), 1, answer.size(), stdout);
        std::fflush(stdout);
    }
}

QString FeedTestHost::Run(const QString& line) {
    const QString command = line.section(u' ', 0, 0);
    const QString argument = line.section(u' ', 1);
    if (command == u"state") {
        const QJsonDocument document = QJsonDocument::fromJson(argument.toUtf8());
        if (!document.isObject()) return QStringLiteral("error not a JSON object");
        m_feed.PublishMatch(document.object());
        return QStringLiteral("ok");
    }
    if (command == u"advance") {
        bool ok = false;
        const qint64 ms = argument.toLongLong(&ok);
        if (!ok) return QStringLiteral("error not a number");
        m_clock.AdvanceMs(ms);
        return QStringLiteral("ok %1").arg(m_clock.NowMs());
    }
    if (command == u"now") return QStringLiteral("ok %1").arg(m_clock.NowMs());
    if (command == u"quit") {
        QCoreApplication::quit();
        return QStringLiteral("ok");
    }
    return QStringLiteral("error unknown command");
}
