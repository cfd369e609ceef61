#pragma once

#include <QByteArray>

#include <cstdint>

// Pieces of RIFF/WAVE files, put together by tests into good and broken shapes.
namespace WavBytes {

QByteArray Le(std::uint32_t value, int bytes);
// A chunk whose header claims claimedSize bytes, whatever body holds; padded to even length.
QByteArray Chunk(const char* id, const QByteArray& body, std::uint32_t claimedSize);
QByteArray Chunk(const char* id, const QByteArray& body);
// A "fmt " chunk; blockAlign and byte rate follow from channels and bits.
QByteArray Fmt(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
               int extra = 0);
// The RIFF/WAVE header round the chunks, its size matching them.
QByteArray Riff(const QByteArray& chunks);
// A playable mono 16-bit file of the given frames at 8000 Hz.
QByteArray Good(int frames = 800);

} // namespace WavBytes
