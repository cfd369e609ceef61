#pragma once

#include "soundbackend.h"
#include "wavplayer.h"

#include <memory>

class SoundModule;

// The program's buzzer player: the sound module's player, taken as soon as the module is
// loaded. Until then an "Open" is kept and handed over once the module is there, and a "Play"
// waits for the module (loading it if nobody has started that) rather than come late or not
// at all.
class ModuleWavPlayer final : public WavPlayer {
    Q_OBJECT

public:
    explicit ModuleWavPlayer(SoundModule& module, QObject* parent = nullptr);
    ~ModuleWavPlayer() override;

    void Command(const QString& word) override;
    bool IsOpen() const override;

private:
    // Takes the module's player once; false when the module cannot be had.
    bool Attach();
    void OnModuleLoaded();

    SoundModule& m_module;
    std::unique_ptr<SoundBackend> m_backend;
    // An "Open" given before the module was loaded, with its file.
    bool m_openWaiting = false;
    QString m_openFile;
};
