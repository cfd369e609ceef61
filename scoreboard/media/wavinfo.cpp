#include "wavinfo.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <string_view>

namespace {

std::uint32_t Le(const char* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(p[i]);
    return value;
}

bool ReadExactly(QIODevice& device, char* buffer, qint64 size) {
    return device.read(buffer, size) == size;
}

} // namespace

std::int64_t WavInfo::DurationMs() const {
    if (blockAlign == 0 || sampleRate == 0) return 0;
    const std::uint64_t frames = dataBytes / blockAlign;
    return static_cast<std::int64_t>(frames * 1000 / sampleRate);
}

std::optional<WavInfo> ReadWavInfo(QIODevice& device) {
    if (!device.isReadable() || device.isSequential()) return std::nullopt;
    const auto size = static_cast<std::uint64_t>(device.size());

    char riff[12];
    if (!device.seek(0) || !ReadExactly(device, riff, 12)) return std::nullopt;
    if (std::string_view(riff, 4) != "RIFF" || std::string_view(riff + 8, 4) != "WAVE")
        return std::nullopt;

    WavInfo info;
    bool haveFormat = false;
    bool haveData = false;
    std::uint64_t pos = 12;
    while (pos + 8 <= size && !(haveFormat && haveData)) {
        char header[8];
        if (!device.seek(static_cast<qint64>(pos)) || !ReadExactly(device, header, 8)) break;
        const std::string_view id(header, 4);
        const std::uint64_t chunkSize = Le(header + 4, 4);
        const std::uint64_t body = pos + 8;
        if (id == "fmt ") {
            char fmt[16];
            if (chunkSize < 16 || !ReadExactly(device, fmt, 16)) return std::nullopt;
            info.formatTag = static_cast<std::uint16_t>(Le(fmt, 2));
            info.channels = static_cast<std::uint16_t>(Le(fmt + 2, 2));
            info.sampleRate = Le(fmt + 4, 4);
            info.blockAlign = static_cast<std::uint16_t>(Le(fmt + 12, 2));
            info.bitsPerSample = static_cast<std::uint16_t>(Le(fmt + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            info.dataOffset = body;
            info.dataBytes = std::min(chunkSize, size - body);
            haveData = true;
        }
        pos = body + chunkSize + (chunkSize & 1); // chunks are padded to an even length
    }

    if (!haveFormat || !haveData || info.channels == 0 || info.sampleRate == 0 ||
        info.blockAlign == 0)
        return std::nullopt;
    return info;
}

std::optional<WavInfo> ReadWavInfo(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return ReadWavInfo(file);
}
