#include "mqtttesthost.h"

#include "frmscoreboard.h"
#include "lumiseg.h"
#include "matpublisher.h"
#include "tickset/timesource.h"

#include <QCoreApplication>
#include <QTest>

MqttTestHost::MqttTestHost(frmScoreboard& board, MatPublisher& publisher,
                           Tickset::ManualTimeSource& clock, QObject* parent)
    : StdinCommands(parent), m_board(board), m_publisher(publisher), m_clock(clock) {}

QString MqttTestHost::Run(const QString& line) {
    const QString command = line.section(u' ', 0, 0);
    const QString argument = line.section(u' ', 1);
    if (command == u"keys") {
        for (const QChar c : argument)
            QTest::keyClick(&m_board, c.toLatin1());
        return QStringLiteral("ok");
    }
    if (command == u"match") {
        bool ok = false;
        const int n = argument.toInt(&ok);
        if (!ok || n < 0 || n > 9999) return QStringLiteral("error not a match number");
        QWidget* display = m_board.findChild<QWidget*>(QStringLiteral("pledMatch"));
        for (const QChar c : QString::number(n))
            QTest::keyClick(display, c.toLatin1());
        QTest::keyClick(display, Qt::Key_Return);
        return QStringLiteral("ok");
    }
    if (command == u"advance") {
        bool ok = false;
        const qint64 ms = argument.toLongLong(&ok);
        if (!ok) return QStringLiteral("error not a number");
        m_clock.AdvanceMs(ms);
        m_board.OnTick();
        return QStringLiteral("ok %1").arg(m_clock.NowMs());
    }
    if (command == u"status") return QStringLiteral("ok ") + m_publisher.Status();
    if (command == u"quit") {
        m_publisher.Finish(2000);
        QCoreApplication::quit();
        return QStringLiteral("ok");
    }
    return QStringLiteral("error unknown command");
}
