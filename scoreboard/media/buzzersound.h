#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The buzzer's horn, synthesised. Plain C++ so that the build-time generator needs no Qt.
namespace BuzzerSound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kDurationSeconds = 1.2;
// Longest sound Samples() makes; keeps a mistyped length from filling the disk.
inline constexpr double kMaxSeconds = 60.0;

// Mono 16-bit samples of the horn: soft attack and release, peak at about -3 dBFS.
// Empty when the length or rate is not usable.
std::vector<std::int16_t> Samples(double seconds = kDurationSeconds, int sampleRate = kSampleRate);

// A PCM WAV file (44-byte header) holding mono 16-bit samples; empty if it cannot be expressed.
std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace BuzzerSound
