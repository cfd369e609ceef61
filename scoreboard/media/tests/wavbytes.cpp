#include "wavbytes.h"

namespace WavBytes {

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
               int extra) {
    const auto align = static_cast<std::uint16_t>(channels * bits / 8);
    QByteArray body = Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) +
                      Le(align, 2) + Le(bits, 2);
    body.append(QByteArray(extra, '\0'));
    return Chunk("fmt ", body);
}

QByteArray Riff(const QByteArray& chunks) {
    return "RIFF" + Le(static_cast<std::uint32_t>(chunks.size() + 4), 4) + "WAVE" + chunks;
}

QByteArray Good(int frames) {
    QByteArray samples;
    for (int i = 0; i < frames; ++i)
        samples += Le(static_cast<std::uint16_t>((i % 40 - 20) * 500), 2);
    return Riff(Fmt(1, 1, 8000, 16) + Chunk("data", samples));
}

} // namespace WavBytes
