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
    std::uint64_t dataBytes = 0;

    std::int64_t DurationMs() const;
};

// Reads the chunk headers of a file the buzzer can play, and gives nothing for anything else.
// Qt's player waits for ever on a file it cannot finish parsing, so this check is strict:
// a complete RIFF/WAVE file whose every chunk lies inside it, a "fmt " chunk before the "data"
// chunk, integer PCM of 8 or 16 bits, mono or stereo, 8000 to 192000 frames a second, and
// whole frames of sound (at least one, and at most kMaxWavDataBytes).
std::optional<WavInfo> ReadWavInfo(QIODevice& device);
// The same for a file; a path that holds no regular file (a pipe, a device) gives nothing
// without being opened.
std::optional<WavInfo> ReadWavInfo(const QString& path);

// The player keeps the whole sound in memory: a buzzer needs seconds, not an album.
inline constexpr std::uint64_t kMaxWavDataBytes = 64u << 20;
