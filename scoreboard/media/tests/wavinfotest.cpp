#include "wavinfo.h"
#include "buzzersound.h"
#include "wavbytes.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace WavBytes;

namespace {

std::optional<WavInfo> Parse(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadWavInfo(buffer);
}

// The RIFF header says the file holds more than it does.
QByteArray WithRiffSize(QByteArray bytes, std::uint32_t size) {
    bytes.replace(4, 4, Le(size, 4));
    return bytes;
}

} // namespace

TEST(WavInfo, ReadsTheGeneratorsOutput) {
    const std::string wav = BuzzerSound::EncodeWav(std::vector<std::int16_t>(22050, 0), 44100);
    const auto info = Parse(QByteArray(wav.data(), static_cast<qsizetype>(wav.size())));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->formatTag, 1);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->sampleRate, 44100u);
    EXPECT_EQ(info->blockAlign, 2);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->dataOffset, 44u);
    EXPECT_EQ(info->dataBytes, 44100u);
    EXPECT_EQ(info->DurationMs(), 500);
}

TEST(WavInfo, SkipsOtherChunksAndTheirPadding) {
    // An odd-sized LIST chunk (padded), a longer fmt chunk, then stereo data of 0.25 s, and a
    // chunk after the data that the player never looks at.
    const QByteArray data(2000 * 4, '\1'); // 2000 frames of 4 bytes
    const auto info = Parse(Riff(Chunk("LIST", QByteArray(5, 'x')) + Fmt(1, 2, 8000, 16, 2) +
                                 Chunk("data", data) + Chunk("id3 ", QByteArray(7, 'y'))));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->blockAlign, 4);
    EXPECT_EQ(info->dataOffset, 12u + 14u + 26u + 8u);
    EXPECT_EQ(info->dataBytes, 8000u);
    EXPECT_EQ(info->DurationMs(), 250);
}

TEST(WavInfo, AcceptsWhatThePlayerPlays) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"mono 16-bit", Good()},
        {"mono 8-bit", Riff(Fmt(1, 1, 8000, 8) + Chunk("data", QByteArray(9, '\x80')))},
        {"stereo 16-bit at 192 kHz", Riff(Fmt(1, 2, 192000, 16) + Chunk("data", QByteArray(8, 0)))},
        {"one frame", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", QByteArray(2, 0)))},
        {"bytes after the RIFF chunk", Good() + QByteArray(5, 'z')},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Parse(c.bytes)) << c.name;
}

TEST(WavInfo, RefusesWhatIsNotAUsableWav) {
    const QByteArray good = Good();
    const QByteArray data16(16, '\0');
    QByteArray notRiff = good;
    notRiff.replace(0, 4, "RIFX");
    QByteArray notWave = good;
    notWave.replace(8, 4, "AVI ");
    QByteArray dataBeyondTheFile = good;
    dataBeyondTheFile.replace(40, 4, Le(800 * 2 + 2, 4));
    // What an old encoder leaves when it never wrote the lengths back.
    QByteArray noLengths = WithRiffSize(good, 0);
    noLengths.replace(40, 4, Le(0, 4));

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"only RIFF", QByteArray("RIFF")},
        {"not RIFF", notRiff},
        {"not WAVE", notWave},
        {"header cut in the fmt chunk", good.left(30)},
        {"header cut after the data header", WithRiffSize(good.left(44), 800 * 2 + 36)},
        {"cut in the sound", good.left(good.size() / 2)},
        {"RIFF longer than the file", WithRiffSize(good, good.size())},
        {"data longer than the file", dataBeyondTheFile},
        {"RIFF size too small for WAVE", WithRiffSize(good, 3)},
        {"no lengths", noLengths},
        {"no fmt", Riff(Chunk("data", data16))},
        {"no data", Riff(Fmt(1, 1, 8000, 16))},
        {"data before fmt", Riff(Chunk("data", data16) + Fmt(1, 1, 8000, 16))},
        {"two fmt chunks", Riff(Fmt(1, 1, 8000, 16) + Fmt(1, 1, 8000, 16) + Chunk("data", data16))},
        {"fmt too short", Riff(Chunk("fmt ", QByteArray(14, '\1')) + Chunk("data", data16))},
        {"empty data", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", QByteArray()))},
        {"half a frame", Riff(Fmt(1, 2, 8000, 16) + Chunk("data", QByteArray(6, 0)))},
        {"float", Riff(Fmt(3, 1, 8000, 32) + Chunk("data", data16))},
        {"extensible", Riff(Fmt(0xFFFE, 1, 8000, 16, 24) + Chunk("data", data16))},
        {"A-law", Riff(Fmt(6, 1, 8000, 8) + Chunk("data", data16))},
        {"24-bit", Riff(Fmt(1, 1, 8000, 24) + Chunk("data", QByteArray(15, 0)))},
        {"32-bit", Riff(Fmt(1, 1, 8000, 32) + Chunk("data", data16))},
        {"no bits", Riff(Fmt(1, 1, 8000, 0) + Chunk("data", data16))},
        {"no channels", Riff(Fmt(1, 0, 8000, 16) + Chunk("data", data16))},
        {"three channels", Riff(Fmt(1, 3, 8000, 16) + Chunk("data", QByteArray(18, 0)))},
        {"no rate", Riff(Fmt(1, 1, 0, 16) + Chunk("data", data16))},
        {"rate too low", Riff(Fmt(1, 1, 7999, 16) + Chunk("data", data16))},
        {"rate too high", Riff(Fmt(1, 1, 192001, 16) + Chunk("data", data16))},
        {"huge chunk before fmt",
         Riff(Chunk("JUNK", QByteArray(), 0xFFFFFFFFu) + Fmt(1, 1, 8000, 16))},
        {"chunk past the end of RIFF",
         WithRiffSize(Riff(Fmt(1, 1, 8000, 16) + Chunk("data", data16)), 4 + 24 + 8 + 8)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Parse(c.bytes)) << c.name;
}

TEST(WavInfo, FrameSizeMustMatchTheFormat) {
    QByteArray fmt = Fmt(1, 1, 8000, 16);
    fmt.replace(8 + 12, 2, Le(4, 2)); // a mono 16-bit frame claimed to be 4 bytes
    EXPECT_FALSE(Parse(Riff(fmt + Chunk("data", QByteArray(16, 0)))));
}

TEST(WavInfo, SoundLongerThanTheLimitIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Sparse files: only the header is written, the sound is a hole of the claimed length.
    auto sized = [&dir](std::uint64_t dataBytes) {
        const QString path = dir.filePath(QString::number(dataBytes) + ".wav");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray fmt = Fmt(1, 1, 8000, 8);
        file.write("RIFF" + Le(static_cast<std::uint32_t>(4 + fmt.size() + 8 + dataBytes), 4) +
                   "WAVE" + fmt + "data" + Le(static_cast<std::uint32_t>(dataBytes), 4));
        EXPECT_TRUE(file.resize(file.size() + static_cast<qint64>(dataBytes)));
        return path;
    };
    EXPECT_TRUE(ReadWavInfo(sized(kMaxWavDataBytes)));
    EXPECT_FALSE(ReadWavInfo(sized(kMaxWavDataBytes + 2)));
}

TEST(WavInfo, MissingFileGivesNothing) {
    EXPECT_FALSE(ReadWavInfo(QStringLiteral("/nonexistent/folder/buzzer.wav")));
    EXPECT_FALSE(ReadWavInfo(QString()));
}

#ifdef Q_OS_UNIX
TEST(WavInfo, OnlyRegularFilesAreRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile good(dir.filePath("good.wav"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write(Good());
    good.close();
    ASSERT_TRUE(QFile::link(dir.filePath("good.wav"), dir.filePath("link.wav")));
    // Opening a pipe that nobody writes to would never return.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.wav")).constData(), 0600), 0);

    EXPECT_TRUE(ReadWavInfo(dir.filePath("good.wav")));
    EXPECT_TRUE(ReadWavInfo(dir.filePath("link.wav")));
    EXPECT_FALSE(ReadWavInfo(dir.filePath("pipe.wav")));
    EXPECT_FALSE(ReadWavInfo(QStringLiteral("/dev/zero")));
    EXPECT_FALSE(ReadWavInfo(dir.path()));
}
#endif
