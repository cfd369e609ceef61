#pragma once

#include <QString>

#include <functional>

// The buzzer's player as the sound module hands it to the program. Qt Multimedia, and the
// dozen libraries that come with it, live in that module, so the program starts without them.
// Only this plain interface and the calls back cross between the two: no Qt meta-object of
// the module is ever seen by the program.
class SoundBackend {
public:
    struct Events {
        // Called from the event loop, as WavPlayer's signals are.
        std::function<void()> PlayFinished;
        std::function<void()> Failed;
    };

    virtual ~SoundBackend() = default;
    // As WavPlayer::Command; an "Open" loads fileName.
    virtual void Command(const QString& word, const QString& fileName) = 0;
    virtual bool IsOpen() const = 0;
};

// The module's one entry point: a new player that reports through events.
using MakeSoundBackend = SoundBackend* (*)(const SoundBackend::Events& events);
inline constexpr char MakeSoundBackendSymbol[] = "tallymat_make_sound_backend";
