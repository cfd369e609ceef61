#pragma once

#include "stdincommands.h"

#include <QString>

class MatPublisher;
class frmScoreboard;
namespace Tickset {
class ManualTimeSource;
}

// A scoreboard that publishes to a broker, driven by a test or the load run: one command a
// line on standard input, one answer a line on standard output ("ok ..." or "error ...").
//   keys <text>      each character is a key pressed on the scoreboard
//   match <n>        types n and Enter into the match number
//   advance <ms>     moves the scoreboard's clock on
//   status           answers "ok <the connection state the options dialog shows>"
//   quit             says "offline" and ends
class MqttTestHost : public StdinCommands {
    Q_OBJECT

public:
    MqttTestHost(frmScoreboard& board, MatPublisher& publisher, Tickset::ManualTimeSource& clock,
                 QObject* parent = nullptr);

private:
    QString Run(const QString& line) override;

    frmScoreboard& m_board;
    MatPublisher& m_publisher;
    Tickset::ManualTimeSource& m_clock;
};
