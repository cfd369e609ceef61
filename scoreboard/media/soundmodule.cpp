#include "soundmodule.h"

#include "medialog.h"

#include <QDir>

#include <map>

SoundModule::SoundModule(const QString& path, QObject* parent) : QObject(parent), m_library(path) {}

SoundModule::~SoundModule() {
    // The loading thread must be done before the library object goes. The library itself
    // stays mapped: players made by it may outlive this object until the program ends.
    if (m_loading.valid()) m_loading.wait();
}

SoundModule& SoundModule::Beside(const QString& programFolder) {
    // One per folder, for the life of the program: a player calls into it until the end.
    static std::map<QString, std::unique_ptr<SoundModule>> modules;
    std::unique_ptr<SoundModule>& module = modules[programFolder];
    if (!module)
        module = std::make_unique<SoundModule>(
            QDir(programFolder).filePath(QStringLiteral("libtallymat_soundeffect.so")));
    return *module;
}

void SoundModule::LoadInBackground() {
    if (m_loading.valid() || m_settled) return;
    m_loading = std::async(std::launch::async, [this] {
        const bool loaded = m_library.load();
        // Loaded is announced from the event loop of this object's thread.
        QMetaObject::invokeMethod(
            this, [this] { Settle(); }, Qt::QueuedConnection);
        return loaded;
    });
}

bool SoundModule::WaitLoaded() {
    if (!m_loading.valid() && !m_settled) {
        m_library.load();
        Settle();
    } else if (!m_settled) {
        m_loading.wait();
        Settle();
    }
    return IsLoaded();
}

void SoundModule::Settle() {
    if (m_settled) return;
    m_settled = true;
    if (m_loading.valid()) m_loading.get();
    if (m_library.isLoaded())
        m_make = reinterpret_cast<MakeSoundBackend>(m_library.resolve(MakeSoundBackendSymbol));
    if (!m_make)
        qCWarning(lcMedia).noquote()
            << "The buzzer cannot sound: its sound module" << m_library.fileName()
            << "cannot be loaded:" << m_library.errorString();
    // Always from the event loop: a player waiting in the middle of a play hears of it later.
    QMetaObject::invokeMethod(this, &SoundModule::Loaded, Qt::QueuedConnection);
}

std::unique_ptr<SoundBackend> SoundModule::Make(const SoundBackend::Events& events) {
    if (!WaitLoaded()) return nullptr;
    return std::unique_ptr<SoundBackend>(m_make(events));
}
