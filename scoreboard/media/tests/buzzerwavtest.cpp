#include "buzzersound.h"
#include "wavinfo.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

std::uint32_t Le(const QByteArray& bytes, int offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

class BuzzerWav : public ::testing::Test {
protected:
    void SetUp() override {
        QFile file(QStringLiteral(TALLYMAT_BUZZER_WAV));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << TALLYMAT_BUZZER_WAV;
        m_bytes = file.readAll();
        ASSERT_GE(m_bytes.size(), 44);
        for (qsizetype at = 44; at + 1 < m_bytes.size(); at += 2)
            m_samples.push_back(static_cast<std::int16_t>(Le(m_bytes, static_cast<int>(at), 2)));
    }

    double PeakIn(std::size_t from, std::size_t to) const {
        int peak = 0;
        for (std::size_t n = from; n < to; ++n)
            peak = std::max(peak, std::abs(static_cast<int>(m_samples[n])));
        return peak;
    }

    QByteArray m_bytes;
    std::vector<std::int16_t> m_samples;
};

constexpr double kFullScale = 32768.0;

} // namespace

TEST_F(BuzzerWav, HasAPcmMono16BitHeaderThatMatchesTheFile) {
    EXPECT_EQ(m_bytes.mid(0, 4), "RIFF");
    EXPECT_EQ(Le(m_bytes, 4, 4), m_bytes.size() - 8);
    EXPECT_EQ(m_bytes.mid(8, 4), "WAVE");
    EXPECT_EQ(m_bytes.mid(12, 4), "fmt ");
    EXPECT_EQ(Le(m_bytes, 16, 4), 16u);
    EXPECT_EQ(Le(m_bytes, 20, 2), 1u);     // PCM
    EXPECT_EQ(Le(m_bytes, 22, 2), 1u);     // mono
    EXPECT_EQ(Le(m_bytes, 24, 4), 44100u); // sample rate
    EXPECT_EQ(Le(m_bytes, 28, 4), 88200u); // bytes per second
    EXPECT_EQ(Le(m_bytes, 32, 2), 2u);     // bytes per frame
    EXPECT_EQ(Le(m_bytes, 34, 2), 16u);    // bits per sample
    EXPECT_EQ(m_bytes.mid(36, 4), "data");
    EXPECT_EQ(Le(m_bytes, 40, 4), m_bytes.size() - 44);

    const auto info = ReadWavInfo(QStringLiteral(TALLYMAT_BUZZER_WAV));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->dataBytes, static_cast<std::uint64_t>(m_bytes.size() - 44));
}

TEST_F(BuzzerWav, LastsAboutASecondAndAFifth) {
    const double seconds = static_cast<double>(m_samples.size()) / 44100.0;
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 1.5);
}

TEST_F(BuzzerWav, IsLoudButPeaksNearMinusThreeDecibels) {
    const double peak = PeakIn(0, m_samples.size());
    EXPECT_LT(peak, 32767.0);
    const double peakDb = 20.0 * std::log10(peak / kFullScale);
    EXPECT_NEAR(peakDb, -3.0, 0.5);

    // Saturated, so the body of the sound stays close to its peak: a horn, not a ping.
    double sum = 0;
    const std::size_t from = m_samples.size() / 4, to = 3 * m_samples.size() / 4;
    for (std::size_t n = from; n < to; ++n)
        sum += static_cast<double>(m_samples[n]) * m_samples[n];
    const double rmsDb =
        10.0 * std::log10(sum / static_cast<double>(to - from) / (kFullScale * kFullScale));
    EXPECT_GT(rmsDb, -12.0);
}

TEST_F(BuzzerWav, StartsAndEndsWithoutAClick) {
    const std::size_t oneMs = 44;
    ASSERT_GT(m_samples.size(), 2 * oneMs);
    EXPECT_LE(std::abs(static_cast<int>(m_samples.front())), 16);
    EXPECT_LE(std::abs(static_cast<int>(m_samples.back())), 16);
    EXPECT_LT(PeakIn(0, oneMs), 0.01 * kFullScale);
    EXPECT_LT(PeakIn(m_samples.size() - oneMs, m_samples.size()), 0.01 * kFullScale);
}

TEST(BuzzerSound, UnusableLengthsAndRatesGiveNoSound) {
    const struct {
        double seconds;
        int rate;
    } cases[] = {{0.0, 44100},
                 {-1.0, 44100},
                 {std::nan(""), 44100},
                 {std::numeric_limits<double>::infinity(), 44100},
                 {BuzzerSound::kMaxSeconds + 1, 44100},
                 {1.0, 0},
                 {1.0, -44100},
                 {1e-6, 44100}};
    for (const auto& c : cases)
        EXPECT_TRUE(BuzzerSound::Samples(c.seconds, c.rate).empty())
            << c.seconds << " s at " << c.rate;
    EXPECT_EQ(BuzzerSound::Samples(0.2).size(), 8820u);
}

TEST(BuzzerSound, EncodesAnEmptySoundAsAValidFile) {
    const std::string wav = BuzzerSound::EncodeWav({}, 44100);
    EXPECT_EQ(wav.size(), 44u);
    EXPECT_TRUE(BuzzerSound::EncodeWav({}, 0).empty());
}
