#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>

// The command loop of a host process driven by a test: one command a line on standard input,
// one answer a line on standard output. When standard input closes, whoever drove the host has
// gone, and the host quits.
class StdinCommands : public QObject {
    Q_OBJECT

public:
    explicit StdinCommands(QObject* parent = nullptr);

protected:
    // The answer to one non-empty, trimmed line: "ok ..." or "error ...".
    virtual QString Run(const QString& line) = 0;

private:
    void ReadCommands();

    QSocketNotifier m_input;
    QByteArray m_pending;
};
