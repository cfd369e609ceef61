// The real QSoundEffect, given broken files, in child processes that are killed at a deadline:
// a player that hangs fails the test instead of stalling the suite.
#include "wavbytes.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace WavBytes;

namespace {

// For all children together, which start at once; each normally ends within a second.
constexpr int kDeadlineMs = 20000;

struct Shape {
    QString name;
    QString path;
    std::string expected;
};

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name + ".wav");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return QString();
    return path;
}

} // namespace

TEST(SoundEffectPlayerChild, OnlyFilesOurCheckAcceptsReachThePlayer) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray good = Good(1600); // 0.2 s
    QByteArray dataBeyond = good;
    dataBeyond.replace(40, 4, Le(1600 * 2 * 50, 4));
    dataBeyond.replace(4, 4, Le(1600 * 2 * 50 + 36, 4));
    QByteArray dataBeyondRiff = good;
    dataBeyondRiff.replace(40, 4, Le(1600 * 2 * 50, 4));

    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"empty", QByteArray()},
        {"header cut in fmt", good.left(24)},
        {"header cut before data", good.left(36)},
        {"only the header", good.left(44)},
        {"sound cut short", good.left(good.size() / 2)},
        {"data longer than the file", dataBeyond},
        {"data longer than the RIFF chunk", dataBeyondRiff},
        {"float", Riff(Fmt(3, 1, 8000, 32) + Chunk("data", QByteArray(64, 0)))},
        {"not a WAV", QByteArray(1000, '\x5A')},
    };
    std::vector<Shape> shapes;
    shapes.push_back({"good", Write(dir, "good", good), "played"});
    for (const auto& f : files) {
        const QString path = Write(dir, QString::fromLatin1(f.name), f.bytes);
        ASSERT_FALSE(path.isEmpty()) << f.name;
        shapes.push_back({QString::fromLatin1(f.name), path, "failed"});
    }
    shapes.push_back({"missing", dir.filePath("missing.wav"), "failed"});
#ifdef Q_OS_UNIX
    const QString pipe = dir.filePath("pipe.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    shapes.push_back({"named pipe", pipe, "failed"});
#endif

    std::vector<std::unique_ptr<QProcess>> children;
    for (const Shape& shape : shapes) {
        auto child = std::make_unique<QProcess>();
        child->setProgram(QStringLiteral(TALLYMAT_SOUND_EFFECT_PROBE));
        child->setArguments({shape.path});
        child->start();
        children.push_back(std::move(child));
    }
    const QDeadlineTimer deadline(kDeadlineMs);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::string name = shapes[i].name.toStdString();
        QProcess& child = *children[i];
        ASSERT_TRUE(child.waitForStarted(static_cast<int>(deadline.remainingTime()))) << name;
        if (!child.waitForFinished(static_cast<int>(deadline.remainingTime()))) {
            child.kill();
            child.waitForFinished();
            ADD_FAILURE() << name << ": the player hung";
            continue;
        }
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << name;
        EXPECT_EQ(child.exitCode(), 0) << name;
        EXPECT_EQ(child.readAllStandardOutput().trimmed().toStdString(), shapes[i].expected)
            << name << "\n"
            << child.readAllStandardError().toStdString();
    }
}
