/*
 * Reads standard input whenever the event loop finds it readable and answers each complete line
 * through Run(), in order. m_pending carries an unfinished line over to the next read.
 */
#include "stdincommands.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

StdinCommands::StdinCommands(QObject* parent)
    : QObject(parent), m_input(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&m_input, &QSocketNotifier::activated, this, &StdinCommands::ReadCommands);
}

void StdinCommands::ReadCommands() {
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        // End of input stays readable, so the notifier would keep firing until the loop ends.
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
        // Output to a pipe is buffered; without the flush the driver could wait forever for its
        // answer.
        std::fflush(stdout);
    }
}
