/*
 * Runs the test host as a child process and talks to it over its standard input and output. The
 * constructor counts it as started once it has printed "ready"; from then on commands and answers
 * are paired by order alone, one line for one line. A read that meets its deadline or a dead child
 * gives an empty string.
 */
#include "hostprocess.h"

#include <QDeadlineTimer>

HostProcess::HostProcess(quint16 brokerPort, const QString& event, const QString& mat) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(TALLYMAT_MQTT_TESTHOST),
                    {QString::number(brokerPort), event, mat});
    m_ready = m_process.waitForStarted(10000) && ReadLine(20000) == u"ready";
}

HostProcess::~HostProcess() {
    if (m_process.state() == QProcess::NotRunning) return;
    // The child first gets end of file on its input and five seconds to end by itself; only then
    // is it killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) Kill();
}

QString HostProcess::Ask(const QString& command) {
    m_process.write(command.toUtf8() + '\n');
    return ReadLine(10000);
}

bool HostProcess::WaitExited(int timeoutMs) {
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

QString HostProcess::AskAtOnce(const QStringList& commands) {
    m_process.write(commands.join(u'\n').toUtf8() + '\n');
    QString last;
    for (qsizetype i = 0; i < commands.size(); ++i)
        last = ReadLine(10000);
    return last;
}

void HostProcess::Kill() {
    m_process.kill(); // SIGKILL: no goodbye, no clean disconnect
    m_process.waitForFinished(5000);
}

QString HostProcess::ReadLine(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!m_process.canReadLine()) {
        // Reached only with no whole line buffered, so a last answer is still returned after the
        // child has exited.
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning) return {};
        m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    return QString::fromUtf8(m_process.readLine()).trimmed();
}
