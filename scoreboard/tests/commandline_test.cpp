// The command line of the real program: what each option prints, and with which exit code.
// The program runs where no display can be reached, so any attempt at a window fails it.
#include "journal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome Tallymat(const QStringList& args, const QString& dataHome) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(display));
    // A window would need X; there is none.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(TALLYMAT_PROGRAM), args);
    if (!program.waitForFinished(20'000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(CommandLine, EachOptionAnswersWithoutAWindow) {
    QTemporaryDir home;
    const QString csv = home.filePath(QStringLiteral("bouts.csv"));
    {
        // The journal where the program looks for it, with one finished bout.
        Journal journal(QDir(home.path()).filePath(QStringLiteral("Tallymat/Tallymat")));
        Bout bout;
        bout.match = 12;
        bout.homeTeam = QStringLiteral("Eagles");
        ASSERT_TRUE(journal.AddBout(bout));
    }
    const struct {
        QStringList args;
        int exitCode;
        const char* outHas; // "" for nothing on standard output
        const char* errHas; // "" for nothing on standard error
    } cases[] = {
        {{"--help"}, 0, "--export-bouts <file>", ""},
        {{"-h"}, 0, "--version", ""},
        {{"--version"}, 0, "Tallymat " TALLYMAT_VERSION, ""},
        {{"--export-bouts", csv}, 0, "1 bouts written to", ""},
        {{"--export-bouts"}, 2, "", "Missing value after '--export-bouts'"},
        {{"--export-bouts", home.filePath("no/such/folder/b.csv")}, 1, "", "cannot export"},
        {{"--nonsense"}, 2, "", "Unknown option 'nonsense'"},
        {{"--exprot-bouts", csv}, 2, "", "Unknown option 'exprot-bouts'"},
        {{"stray"}, 2, "", "Unexpected argument 'stray'"},
    };
    for (const auto& c : cases) {
        const QString name = c.args.join(u' ');
        const Outcome run = Tallymat(c.args, home.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << name.toStdString() << "\n" << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QLatin1String(c.outHas)))
            << name.toStdString() << ": " << run.out.toStdString();
        EXPECT_EQ(run.out.isEmpty(), !*c.outHas) << name.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.errHas)))
            << name.toStdString() << ": " << run.err.toStdString();
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.err.contains(QLatin1String("Usage:"))) << name.toStdString();
        } else if (!*c.errHas) {
            EXPECT_TRUE(run.err.isEmpty()) << name.toStdString() << ": " << run.err.toStdString();
        }
    }
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("Eagles")) << text.toStdString();
    EXPECT_TRUE(text.contains("\n12,")) << text.toStdString();
}

} // namespace
