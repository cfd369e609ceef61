#include "wavinfo.h"
#include "buzzersound.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace {

QByteArray Le(std::uint32_t value, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    return out;
}

QByteArray Chunk(const char* id, const QByteArray& body, std::uint32_t claimedSize) {
    QByteArray out = QByteArray(id, 4) + Le(claimedSize, 4) + body;
    if (body.size() % 2) out.append('\0');
    return out;
}

QByteArray Chunk(const char* id, const QByteArray& body) {
    return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

QByteArray Fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
               int extra = 0) {
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    QByteArray body = Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) +
                      Le(align, 2) + Le(bits, 2);
    body.append(QByteArray(extra, '\0'));
    return Chunk("fmt ", body);
}

QByteArray Riff(const QByteArray& chunks) {
    return "RIFF" + Le(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

std::optional<WavInfo> Parse(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadWavInfo(buffer);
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
    // An odd-sized LIST chunk (padded), a longer fmt chunk, then stereo data of 0.25 s.
    const QByteArray data(2000 * 4, '\1'); // 2000 frames of 4 bytes
    const auto info = Parse(
        Riff(Chunk("LIST", QByteArray(5, 'x')) + Fmt(1, 2, 8000, 16, 2) + Chunk("data", data)));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->blockAlign, 4);
    EXPECT_EQ(info->dataBytes, 8000u);
    EXPECT_EQ(info->DurationMs(), 250);
}

TEST(WavInfo, CountsOnlyTheDataThatIsThere) {
    // The header claims a second of sound; a tenth is present.
    const auto info =
        Parse(Riff(Fmt(1, 1, 10000, 16) + Chunk("data", QByteArray(2000, '\0'), 20000)));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->dataBytes, 2000u);
    EXPECT_EQ(info->DurationMs(), 100);
}

TEST(WavInfo, RefusesWhatIsNotAUsableWav) {
    const QByteArray good = Riff(Fmt(1, 1, 8000, 16) + Chunk("data", QByteArray(16, '\0')));
    QByteArray notRiff = good;
    notRiff.replace(0, 4, "RIFX");
    QByteArray notWave = good;
    notWave.replace(8, 4, "AVI ");
    QByteArray shortFmt =
        Riff(Chunk("fmt ", QByteArray(14, '\1')) + Chunk("data", QByteArray(4, 0)));

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"only RIFF", QByteArray("RIFF")},
        {"not RIFF", notRiff},
        {"not WAVE", notWave},
        {"no fmt", Riff(Chunk("data", QByteArray(16, '\0')))},
        {"no data", Riff(Fmt(1, 1, 8000, 16))},
        {"fmt too short", shortFmt},
        {"fmt cut off", good.left(30)},
        {"no channels", Riff(Fmt(1, 0, 8000, 16) + Chunk("data", QByteArray(16, '\0')))},
        {"no rate", Riff(Fmt(1, 1, 0, 16) + Chunk("data", QByteArray(16, '\0')))},
        {"no frame size", Riff(Fmt(1, 1, 8000, 0) + Chunk("data", QByteArray(16, '\0')))},
        {"huge chunk before fmt",
         Riff(Chunk("JUNK", QByteArray(), 0xFFFFFFFFu) + Fmt(1, 1, 8000, 16))},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Parse(c.bytes)) << c.name;
    EXPECT_TRUE(Parse(good));
}

TEST(WavInfo, MissingFileGivesNothing) {
    EXPECT_FALSE(ReadWavInfo(QStringLiteral("/nonexistent/folder/buzzer.wav")));
    EXPECT_FALSE(ReadWavInfo(QString()));
}
