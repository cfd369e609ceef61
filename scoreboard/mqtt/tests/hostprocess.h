#pragma once

#include <QProcess>
#include <QString>

// One mqtt_testhost: a mat's real scoreboard publishing to the broker, as a process of its
// own that a test drives line by line and may kill.
class HostProcess {
public:
    HostProcess(quint16 brokerPort, const QString& event, const QString& mat);
    ~HostProcess();

    bool Started() const { return m_ready; }
    // Sends one command and waits (with a deadline) for its answer line.
    QString Ask(const QString& command);
    // Sends the commands in one write, so the host takes them one right after the other,
    // and waits for all their answers; the last answer.
    QString AskAtOnce(const QStringList& commands);
    void Kill();
    // Waits (with a deadline) for it to end by itself.
    bool WaitExited(int timeoutMs);
    qint64 Pid() const { return m_process.processId(); }

private:
    QString ReadLine(int timeoutMs);

    QProcess m_process;
    bool m_ready = false;
};
