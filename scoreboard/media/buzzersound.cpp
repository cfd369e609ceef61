#include "buzzersound.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace BuzzerSound {

namespace {

struct Voice {
    double frequency;
    bool square; // odd harmonics only; otherwise a sawtooth
    double level;
};

// A dissonant cluster with two close sawtooths beating against each other: the rasp of an
// arena horn rather than a musical chord.
constexpr Voice kVoices[] = {
    {220.0, false, 1.0},
    {221.8, false, 0.9},
    {293.7, true, 0.6},
    {349.2, false, 0.5},
};

constexpr double kVibratoHz = 5.5;
constexpr double kVibratoDepth = 0.006;
// Harmonics stop below this so that nothing folds back from above the Nyquist frequency.
constexpr double kHighestHarmonicHz = 9000.0;
constexpr double kDrive = 2.2;
constexpr double kAttackSeconds = 0.025;
constexpr double kReleaseSeconds = 0.08;
constexpr double kPeakDbfs = -3.0;

double RaisedCosine(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::vector<std::int16_t> Samples(double seconds, int sampleRate) {
    if (!(seconds > 0.0) || seconds > kMaxSeconds || sampleRate < 8000 || sampleRate > 192000)
        return {};
    const auto count = static_cast<std::size_t>(std::llround(seconds * sampleRate));
    if (count < 2) return {};

    const double rate = sampleRate;
    std::vector<double> wave(count, 0.0);
    for (const Voice& voice : kVoices) {
        const double topFrequency = voice.frequency * (1.0 + kVibratoDepth);
        const int harmonics =
            std::max(1, static_cast<int>(std::min(kHighestHarmonicHz, rate / 2.0) / topFrequency));
        double phase = 0.0;
        for (std::size_t n = 0; n < count; ++n) {
            const double t = static_cast<double>(n) / rate;
            double sum = 0.0;
            for (int k = 1; k <= harmonics; k += voice.square ? 2 : 1)
                sum += std::sin(k * phase) / k;
            wave[n] += voice.level * sum;
            const double vibrato =
                1.0 + kVibratoDepth * std::sin(2.0 * std::numbers::pi * kVibratoHz * t);
            phase += 2.0 * std::numbers::pi * voice.frequency * vibrato / rate;
            if (phase > 2.0 * std::numbers::pi) phase -= 2.0 * std::numbers::pi;
        }
    }

    // Saturate for the horn's edge, then shape both ends so the sound starts and stops
    // without a click.
    double rawPeak = 0.0;
    for (double v : wave)
        rawPeak = std::max(rawPeak, std::abs(v));
    const auto attack = std::min<std::size_t>(count / 4, std::llround(kAttackSeconds * rate));
    const auto release = std::min<std::size_t>(count / 4, std::llround(kReleaseSeconds * rate));
    double peak = 0.0;
    for (std::size_t n = 0; n < count; ++n) {
        double v = rawPeak > 0.0 ? std::tanh(kDrive * wave[n] / rawPeak) : 0.0;
        if (n < attack) v *= RaisedCosine(static_cast<double>(n) / attack);
        const std::size_t fromEnd = count - 1 - n;
        if (fromEnd < release) v *= RaisedCosine(static_cast<double>(fromEnd) / release);
        wave[n] = v;
        peak = std::max(peak, std::abs(v));
    }

    const double target =
        std::pow(10.0, kPeakDbfs / 20.0) * std::numeric_limits<std::int16_t>::max();
    const double gain = peak > 0.0 ? target / peak : 0.0;
    std::vector<std::int16_t> samples(count);
    for (std::size_t n = 0; n < count; ++n)
        samples[n] = static_cast<std::int16_t>(std::lround(wave[n] * gain));
    return samples;
}

std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint32_t kHeaderAfterSize = 36;
    constexpr std::uint64_t kLimit = std::numeric_limits<std::uint32_t>::max();
    const std::uint64_t dataBytes = static_cast<std::uint64_t>(samples.size()) * 2;
    if (sampleRate <= 0 || dataBytes + kHeaderAfterSize > kLimit) return {};

    const auto rate = static_cast<std::uint32_t>(sampleRate);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    AppendLittleEndian(out, static_cast<std::uint32_t>(dataBytes + kHeaderAfterSize), 4);
    out += "WAVEfmt ";
    AppendLittleEndian(out, 16, 4); // fmt chunk size
    AppendLittleEndian(out, 1, 2);  // PCM
    AppendLittleEndian(out, 1, 2);  // mono
    AppendLittleEndian(out, rate, 4);
    AppendLittleEndian(out, rate * 2, 4); // bytes per second
    AppendLittleEndian(out, 2, 2);        // bytes per frame
    AppendLittleEndian(out, 16, 2);       // bits per sample
    out += "data";
    AppendLittleEndian(out, static_cast<std::uint32_t>(dataBytes), 4);
    for (std::int16_t s : samples)
        AppendLittleEndian(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

} // namespace BuzzerSound
