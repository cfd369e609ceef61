#pragma once

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real Mosquitto for one test: its own folder and configuration, a free port on
// 127.0.0.1, anonymous clients, nothing persisted, so a restart forgets retained messages.
class MosquittoBroker {
public:
    // With users, only they may connect (name and password); without, anyone may.
    explicit MosquittoBroker(const QList<QPair<QString, QString>>& users = {});
    ~MosquittoBroker();

    // From now on it listens with TLS only, with a certificate for "localhost" signed by a
    // CA of its own (CaFile()); false when openssl could not make them.
    bool UseTls();
    QString CaFile() const;
    // After UseTls: from the next start on, listens without TLS (true) or with it again.
    void ListenWithoutTls(bool plain) { m_plain = plain; }
    // Starts it and waits (with a deadline) until it accepts connections.
    bool Start(QString* error = nullptr);
    // Stops it and waits for it to end.
    void Stop();
    quint16 Port() const { return m_port; }
    qint64 Pid() const { return m_process.processId(); }
    // What it logged about connections so far.
    QString Log() const;

private:
    void WriteConfig();

    QTemporaryDir m_folder;
    QString m_access;
    bool m_tls = false;
    bool m_plain = false;
    quint16 m_port = 0;
    QProcess m_process;
};
