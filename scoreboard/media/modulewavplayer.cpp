#include "modulewavplayer.h"

#include "soundmodule.h"

ModuleWavPlayer::ModuleWavPlayer(SoundModule& module, QObject* parent)
    : WavPlayer(parent), m_module(module) {
    connect(&m_module, &SoundModule::Loaded, this, &ModuleWavPlayer::OnModuleLoaded);
}

ModuleWavPlayer::~ModuleWavPlayer() = default;

bool ModuleWavPlayer::Attach() {
    if (m_backend) return true;
    SoundBackend::Events events;
    events.PlayFinished = [this] { emit PlayFinished(); };
    events.Failed = [this] { emit Failed(); };
    m_backend = m_module.Make(events);
    if (!m_backend) return false;
    if (m_openWaiting) {
        m_openWaiting = false;
        m_backend->Command(QStringLiteral("Open"), m_openFile);
    }
    return true;
}

void ModuleWavPlayer::OnModuleLoaded() {
    // A kept "Open" starts loading the sound now, so that the first play finds it ready.
    if (m_openWaiting && !Attach()) {
        m_openWaiting = false;
        EmitLater(&WavPlayer::Failed);
    }
}

void ModuleWavPlayer::Command(const QString& word) {
    const std::optional<Word> parsed = ParseWord(word);
    if (!parsed) return;
    if (m_backend) {
        m_backend->Command(word, FileName());
        return;
    }
    switch (*parsed) {
    case Word::Open:
        if (m_module.IsLoaded()) {
            if (Attach()) m_backend->Command(word, FileName());
            return;
        }
        m_openWaiting = true;
        m_openFile = FileName();
        if (m_module.Settled()) {
            // The module was tried and cannot be had.
            m_openWaiting = false;
            EmitLater(&WavPlayer::Failed);
            return;
        }
        // The module loads once the board is on the screen (or for the first play before).
        return;
    case Word::Play:
        // The buzzer is never late: a play waits for the module, which is already loaded in
        // all but the first moments after the start.
        if (!Attach()) {
            m_openWaiting = false;
            EmitLater(&WavPlayer::Failed);
            return;
        }
        m_backend->Command(word, FileName());
        return;
    case Word::Close:
        m_openWaiting = false;
        return;
    case Word::Stop:
    case Word::Prev:
        // Nothing is playing or loaded yet.
        return;
    }
}

bool ModuleWavPlayer::IsOpen() const {
    return m_backend ? m_backend->IsOpen() : m_openWaiting;
}
