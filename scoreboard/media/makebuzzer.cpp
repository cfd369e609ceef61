// Writes the buzzer sound that ships beside the program.
// Usage: makebuzzer <output.wav> [seconds]

#include "buzzersound.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: makebuzzer <output.wav> [seconds]\n");
        return 2;
    }
    double seconds = BuzzerSound::kDurationSeconds;
    if (argc == 3) {
        char* end = nullptr;
        errno = 0;
        seconds = std::strtod(argv[2], &end);
        if (errno != 0 || end == argv[2] || *end != '\0' || !(seconds > 0.0) ||
            seconds > BuzzerSound::kMaxSeconds) {
            std::fprintf(stderr, "makebuzzer: length must be above 0 and at most %g seconds\n",
                         BuzzerSound::kMaxSeconds);
            return 2;
        }
    }

    const std::string bytes =
        BuzzerSound::EncodeWav(BuzzerSound::Samples(seconds), BuzzerSound::kSampleRate);
    if (bytes.empty()) {
        std::fprintf(stderr, "makebuzzer: could not make the sound\n");
        return 1;
    }

    // Written beside the target and renamed over it, so a failed run never leaves a
    // half-written file that the build would take as up to date.
    const std::filesystem::path target(argv[1]);
    std::filesystem::path partial = target;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "makebuzzer: cannot write %s\n", partial.string().c_str());
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return 1;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::fprintf(stderr, "makebuzzer: cannot create %s: %s\n", target.string().c_str(),
                     error.message().c_str());
        std::filesystem::remove(partial, error);
        return 1;
    }
    return 0;
}
