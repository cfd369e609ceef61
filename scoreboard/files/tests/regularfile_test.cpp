/*
 * Builds a temporary folder holding a file, a folder, a pipe and several links, then checks which
 * of them the program agrees to read. The two path checks and the opening function run over the
 * same table, so they cannot drift apart on what counts as a file. A second test reads through an
 * opened link to show that the result behaves like an ordinary file. The tests are built on Unix
 * only, as they need mkfifo and /dev/zero.
 */
#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>

namespace {

class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QFile file(Path("file"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("contents");
        file.close();
        ASSERT_TRUE(QFile::link(Path("file"), Path("link")));
        // The target is never created, so this link leads nowhere.
        ASSERT_TRUE(QFile::link(Path("gone"), Path("dangling")));
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
        // No writer ever opens the pipe, so a blocking open for reading would hang the test.
        ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(Path("pipe"), Path("link to pipe")));
        ASSERT_TRUE(QFile::link("/dev/zero", Path("device")));
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(RegularFileTest, OnlyRegularFilesAndLinksToThemAreFiles) {
    const struct {
        const char* name;
        bool regular;
        bool regularOrAbsent;
    } cases[] = {
        {"file", true, true},           {"link", true, true},     {"missing", false, true},
        {"dangling", false, true},      {"folder", false, false}, {"pipe", false, false},
        {"link to pipe", false, false}, {"device", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsRegularFile(Path(c.name)), c.regular) << c.name;
        EXPECT_EQ(IsRegularFileOrAbsent(Path(c.name)), c.regularOrAbsent) << c.name;
        QFile file;
        // A pipe without a writer would block an ordinary open for ever.
        EXPECT_EQ(OpenRegularFile(file, Path(c.name)), c.regular) << c.name;
        // A refusal must also leave the QFile closed, not just return false.
        EXPECT_EQ(file.isOpen(), c.regular) << c.name;
        if (c.regular) {
            EXPECT_EQ(file.readAll(), "contents") << c.name;
        }
    }
    EXPECT_FALSE(IsRegularFile(QString()));
    QFile file;
    EXPECT_FALSE(OpenRegularFile(file, QString()));
}

TEST_F(RegularFileTest, AnOpenedFileIsSeekableAndKnowsItsSize) {
    QFile file;
    ASSERT_TRUE(OpenRegularFile(file, Path("link")));
    EXPECT_FALSE(file.isSequential());
    // The size is that of the eight bytes in the target, not of the link. Seeking to 4 skips
    // "cont" and leaves "ents".
    EXPECT_EQ(file.size(), 8);
    ASSERT_TRUE(file.seek(4));
    EXPECT_EQ(file.read(4), "ents");
    EXPECT_FALSE(file.isWritable());
}
#endif
