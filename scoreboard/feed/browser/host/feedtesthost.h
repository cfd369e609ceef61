#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <memory>

class LiveFeed;
class QTextStream;
struct modWrestling;
namespace Tickset {
class ManualTimeSource;
}

// The program's feed driven from a browser test: it reads one command a line on standard
// input and answers each with one line on standard output ("ok ..." or "error ...").
//   state <json>     publishes a match state as the scoreboard would
//   advance <ms>     moves the program's clock on
//   now              answers "ok <ms>" with the program's clock
//   quit             ends the program
class FeedTestHost : public QObject {
    Q_OBJECT

public:
    FeedTestHost(LiveFeed& feed, Tickset::ManualTimeSource& clock, QObject* parent = nullptr);

private:
    void ReadCommands();
    QString Run(const QString& line);

    LiveFeed& m_feed;
    Tickset::ManualTimeSource& m_clock;
    QSocketNotifier m_input;
    QByteArray m_pending;
};
