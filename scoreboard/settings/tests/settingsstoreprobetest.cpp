// The real settings store, given named pipes and folders where its file should be, in child
// processes that are killed at a deadline: a store that blocks fails the test instead of
// stalling the suite.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

namespace {

// For all children together, which start at once; each normally ends well within a second.
constexpr int kDeadlineMs = 20000;

bool MakePipe(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool IsPipe(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString Ini(const QDir& config) {
    return config.filePath("Tallymat/Tallymat.ini");
}

struct Case {
    const char* name;
    // Puts something into the configuration folder; false if that failed.
    std::function<bool(const QDir& config)> prepare;
    // The probe opens the user's own store rather than naming the file.
    bool userStore;
    std::string expected;
    QStringList options = {};
};

} // namespace

TEST(QSettingsStoreChild, NothingButARegularFileIsOpened) {
    const std::vector<Case> cases{
        {"regular file",
         [](const QDir& c) { return WriteFile(Ini(c), "[TextSettings]\nGuestText=Bears\n"); },
         false, "usable saved"},
        {"no file yet", [](const QDir&) { return true; }, false, "usable saved"},
        {"named pipe", [](const QDir& c) { return MakePipe(Ini(c)); }, false, "unusable unsaved"},
        {"link to a named pipe",
         [](const QDir& c) {
             return MakePipe(c.filePath("pipe")) && QFile::link(c.filePath("pipe"), Ini(c));
         },
         false, "unusable unsaved"},
        {"named pipe as the lock file",
         [](const QDir& c) { return WriteFile(Ini(c), "") && MakePipe(Ini(c) + ".lock"); }, false,
         "unusable unsaved"},
        {"folder", [](const QDir& c) { return c.mkpath(Ini(c)); }, false, "unusable unsaved"},
        {"user's store is a named pipe", [](const QDir& c) { return MakePipe(Ini(c)); }, true,
         "unusable unsaved"},
        // QSettings of the user scope also reads the organisation's file; ours does not.
        {"organisation's file is a named pipe",
         [](const QDir& c) { return MakePipe(c.filePath("Tallymat.ini")); }, true, "usable saved"},
        {"file replaced by a named pipe before saving",
         [](const QDir& c) { return WriteFile(Ini(c), "[PicSettings]\nLEDType=1\n"); },
         false,
         "usable unsaved",
         {"--pipe-before-save"}},
    };

    std::vector<std::unique_ptr<QTemporaryDir>> configs;
    std::vector<std::unique_ptr<QProcess>> children;
    for (const Case& c : cases) {
        auto config = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(config->isValid());
        const QDir dir(config->path());
        ASSERT_TRUE(dir.mkpath("Tallymat"));
        ASSERT_TRUE(c.prepare(dir)) << c.name;

        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config->path());
        child->setProcessEnvironment(environment);
        child->setProgram(QStringLiteral(TALLYMAT_SETTINGS_STORE_PROBE));
        child->setArguments(c.userStore ? c.options : c.options + QStringList{Ini(dir)});
        child->start();
        configs.push_back(std::move(config));
        children.push_back(std::move(child));
    }

    const QDeadlineTimer deadline(kDeadlineMs);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const char* name = cases[i].name;
        QProcess& child = *children[i];
        ASSERT_TRUE(child.waitForStarted(static_cast<int>(deadline.remainingTime()))) << name;
        if (!child.waitForFinished(static_cast<int>(deadline.remainingTime()))) {
            child.kill();
            child.waitForFinished();
            ADD_FAILURE() << name << ": the store blocked";
            continue;
        }
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(child.readAllStandardOutput().trimmed().toStdString(), cases[i].expected)
            << name << "\n"
            << child.readAllStandardError().toStdString();
    }

    // What was there stays: no pipe was replaced by a file, and what was saved reads back.
    const QDir first(configs[0]->path());
    EXPECT_EQ(QSettings(Ini(first), QSettings::IniFormat).value("TextSettings/HomeText"), "Probe");
    EXPECT_EQ(QSettings(Ini(first), QSettings::IniFormat).value("TextSettings/GuestText"), "Bears");
    EXPECT_TRUE(IsPipe(Ini(QDir(configs[2]->path()))));
    EXPECT_TRUE(IsPipe(Ini(QDir(configs[4]->path())) + ".lock"));
    EXPECT_TRUE(QFileInfo(Ini(QDir(configs[5]->path()))).isDir());
    EXPECT_TRUE(IsPipe(Ini(QDir(configs[6]->path()))));
    EXPECT_TRUE(QFileInfo(Ini(QDir(configs[7]->path()))).isFile());
    EXPECT_TRUE(IsPipe(Ini(QDir(configs[8]->path()))));
}
#endif
