#pragma once

#include <cstdint>
#include <optional>

class QIODevice;
class QString;

// What a RIFF/WAVE file's header says about its sound.
struct WavInfo {
    std::uint16_t formatTag = 0; // 1 = integer PCM
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0; // bytes per frame, all channels
    std::uint16_t bitsPerSample = 0;
    std::uint64_t dataOffset = 0;
    std::uint64_t dataBytes = 0; // as present in the file, even if the header claims more

    std::int64_t DurationMs() const;
};

// Reads the chunk headers only; empty for anything that is not a usable WAV file.
std::optional<WavInfo> ReadWavInfo(QIODevice& device);
std::optional<WavInfo> ReadWavInfo(const QString& path);
