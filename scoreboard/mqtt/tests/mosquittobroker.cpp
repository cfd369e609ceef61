/*
 * Runs a real broker out of a temporary folder that holds its configuration, passwords,
 * certificates and log. The port and the access rules are fixed on construction, and the
 * configuration is written afresh at each start, so a change to TLS needs a stop and a start.
 * Starting counts as done only when the port accepts a connection.
 */
#include "mosquittobroker.h"

#include "waitfor.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <pwd.h>
#include <unistd.h>

namespace {

// Listening on port 0 lets the system pick an unused port. The probe closes when it goes out of
// scope, which leaves the port for the broker to bind.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool Accepts(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(200);
}

} // namespace

MosquittoBroker::MosquittoBroker(const QList<QPair<QString, QString>>& users) : m_port(FreePort()) {
    QString access = QStringLiteral("allow_anonymous true\n");
    if (!users.isEmpty()) {
        const QString passwords = m_folder.filePath(QStringLiteral("passwords"));
        for (const auto& [user, password] : users) {
            QStringList args{QStringLiteral("-b"), passwords, user, password};
            // With -c the tool creates the file and would overwrite an existing one, so only the
            // first user gets it; later users are added.
            if (!QFile::exists(passwords)) args.prepend(QStringLiteral("-c"));
            QProcess::execute(QStringLiteral(TALLYMAT_MOSQUITTO_PASSWD), args);
        }
        access = QStringLiteral("allow_anonymous false\npassword_file %1\n").arg(passwords);
    }
    m_access = access;
    m_process.setProgram(QStringLiteral(TALLYMAT_MOSQUITTO));
    m_process.setArguments(
        {QStringLiteral("-c"), m_folder.filePath(QStringLiteral("mosquitto.conf"))});
    // Its own log is in the folder; what it says on stderr (a warning about root) is noise.
    m_process.setStandardErrorFile(QProcess::nullDevice());
}

MosquittoBroker::~MosquittoBroker() {
    // Done before the members are destroyed, so the broker has been stopped when its folder is
    // deleted.
    Stop();
}

bool MosquittoBroker::UseTls() {
    // Runs in the broker's folder, so the plain file names below end up there. An openssl that is
    // missing, too slow or fails gives false.
    auto openssl = [this](const QStringList& args) {
        QProcess p;
        p.setWorkingDirectory(m_folder.path());
        p.setStandardOutputFile(QProcess::nullDevice());
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(QStringLiteral("openssl"), args);
        return p.waitForFinished(30000) && p.exitCode() == 0;
    };
    // A CA of this test's own, and a certificate it signed for "localhost".
    const QStringList key{QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                          QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2")};
    // The order matters: the second call signs with the ca.crt and ca.key that the first one made,
    // and is skipped if that failed. The keys are not encrypted (-nodes), so no passphrase is
    // asked for. Host names are checked against subjectAltName, so "localhost" has to be there
    // too.
    m_tls = openssl(QStringList{"req", "-x509"} + key +
                    QStringList{"-keyout", "ca.key", "-out", "ca.crt", "-subj", "/CN=Test CA"}) &&
            openssl(QStringList{"req", "-x509"} + key +
                    QStringList{"-keyout", "server.key", "-out", "server.crt", "-subj",
                                "/CN=localhost", "-addext", "subjectAltName=DNS:localhost", "-CA",
                                "ca.crt", "-CAkey", "ca.key"});
    return m_tls;
}

QString MosquittoBroker::CaFile() const {
    return m_folder.filePath(QStringLiteral("ca.crt"));
}

void MosquittoBroker::WriteConfig() {
    QString tls;
    // With TLS off this stays empty and its place in the configuration vanishes.
    if (m_tls && !m_plain)
        tls = QStringLiteral("cafile %1\ncertfile %2\nkeyfile %3\n")
                  .arg(CaFile(), m_folder.filePath(QStringLiteral("server.crt")),
                       m_folder.filePath(QStringLiteral("server.key")));
    QFile config(m_folder.filePath(QStringLiteral("mosquitto.conf")));
    if (!config.open(QIODevice::WriteOnly)) return;
    // The first arg() fills %1 with the port; the second call then fills %2 to %5 in order, in one
    // pass, so a percent sign in a path is not taken for a place marker. The access and TLS texts
    // bring their own line ends.
    config.write(QStringLiteral("listener %1 127.0.0.1\n"
                                "%3%5"
                                "persistence false\n"
                                "log_dest file %2\n"
                                "log_type error\nlog_type warning\nlog_type notice\n"
                                "connection_messages true\n"
                                // Run as root, it would change to a user that cannot
                                // reach this private folder; as anyone else this is moot.
                                "user %4\n")
                     .arg(m_port)
                     .arg(m_folder.filePath(QStringLiteral("mosquitto.log")), m_access,
                          QString::fromLocal8Bit(getpwuid(geteuid())->pw_name), tls)
                     .toUtf8());
}

bool MosquittoBroker::Start(QString* error) {
    WriteConfig();
    m_process.start();
    if (!m_process.waitForStarted(5000)) {
        if (error) *error = m_process.errorString();
        return false;
    }
    // A started process is not yet listening, so the port is tried until it answers, for up to ten
    // seconds.
    const bool up = WaitFor([this] { return Accepts(m_port); }, 10000);
    if (!up && error) *error = QStringLiteral("mosquitto does not accept on %1").arg(m_port);
    return up;
}

void MosquittoBroker::Stop() {
    // Makes a second call harmless, such as the destructor's after a test has stopped the broker
    // itself.
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString MosquittoBroker::Log() const {
    QFile log(m_folder.filePath(QStringLiteral("mosquitto.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}
