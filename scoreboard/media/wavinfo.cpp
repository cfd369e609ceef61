#include "wavinfo.h"

#include "regularfile.h"

#include <QFile>
#include <QIODevice>

#include <string_view>

namespace {

constexpr std::uint16_t kIntegerPcm = 1;
constexpr std::uint32_t kLowestRate = 8000;
constexpr std::uint32_t kHighestRate = 192000;
constexpr std::uint64_t kFormatBytes = 16;

std::uint32_t Le(const char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(p[i]);
    return value;
}

bool ReadAt(QIODevice& device, std::uint64_t pos, char* buffer, qint64 size) {
    return device.seek(static_cast<qint64>(pos)) && device.read(buffer, size) == size;
}

WavInfo ParseFormat(const char* fmt) {
    WavInfo info;
    info.formatTag = static_cast<std::uint16_t>(Le(fmt, 2));
    info.channels = static_cast<std::uint16_t>(Le(fmt + 2, 2));
    info.sampleRate = Le(fmt + 4, 4);
    info.blockAlign = static_cast<std::uint16_t>(Le(fmt + 12, 2));
    info.bitsPerSample = static_cast<std::uint16_t>(Le(fmt + 14, 2));
    return info;
}

bool Playable(const WavInfo& info) {
    if (info.formatTag != kIntegerPcm) return false;
    if (info.bitsPerSample != 8 && info.bitsPerSample != 16) return false;
    if (info.channels != 1 && info.channels != 2) return false;
    if (info.blockAlign != info.channels * info.bitsPerSample / 8) return false;
    if (info.sampleRate < kLowestRate || info.sampleRate > kHighestRate) return false;
    return info.dataBytes > 0 && info.dataBytes <= kMaxWavDataBytes &&
           info.dataBytes % info.blockAlign == 0;
}

} // namespace

std::int64_t WavInfo::DurationMs() const {
    if (blockAlign == 0 || sampleRate == 0) return 0;
    const std::uint64_t frames = dataBytes / blockAlign;
    return static_cast<std::int64_t>(frames * 1000 / sampleRate);
}

std::optional<WavInfo> ReadWavInfo(QIODevice& device) {
    if (!device.isReadable() || device.isSequential() || device.size() < 12) return std::nullopt;
    const auto size = static_cast<std::uint64_t>(device.size());

    char riff[12];
    if (!ReadAt(device, 0, riff, 12)) return std::nullopt;
    if (std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE")
        return std::nullopt;
    // The RIFF chunk holds the whole sound; a file cut short ends before it does.
    const std::uint64_t riffEnd = 8 + std::uint64_t{Le(riff + 4, 4)};
    if (riffEnd > size) return std::nullopt;

    std::optional<WavInfo> format;
    std::uint64_t pos = 12;
    while (pos + 8 <= riffEnd) {
        char header[8];
        if (!ReadAt(device, pos, header, 8)) return std::nullopt;
        const std::string_view id(header, 4);
        const std::uint64_t chunkSize = Le(header + 4, 4);
        const std::uint64_t body = pos + 8;
        if (body + chunkSize > riffEnd) return std::nullopt;
        if (id == "fmt ") {
            char fmt[kFormatBytes];
            if (format || chunkSize < kFormatBytes || !ReadAt(device, body, fmt, kFormatBytes))
                return std::nullopt;
            format = ParseFormat(fmt);
        } else if (id == "data") {
            // Qt's decoder looks for the sound only after the format.
            if (!format) return std::nullopt;
            WavInfo info = *format;
            info.dataOffset = body;
            info.dataBytes = chunkSize;
            if (!Playable(info)) return std::nullopt;
            return info;
        }
        pos = body + chunkSize + (chunkSize & 1); // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<WavInfo> ReadWavInfo(const QString& path) {
    QFile file;
    if (!OpenRegularFile(file, path)) return std::nullopt;
    return ReadWavInfo(file);
}
