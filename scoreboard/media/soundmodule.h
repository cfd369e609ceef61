#pragma once

#include "soundbackend.h"

#include <QLibrary>
#include <QObject>
#include <QString>

#include <future>
#include <memory>

// Loads the sound module, the part of the program that brings Qt Multimedia, apart from the
// start: in the background once the board is up, or at once when a sound is wanted before.
// The loading thread only maps the libraries; players are made on the event loop's thread.
class SoundModule : public QObject {
    Q_OBJECT

public:
    explicit SoundModule(const QString& path, QObject* parent = nullptr);
    ~SoundModule() override;

    // The module beside the program, shared by all its players.
    static SoundModule& Beside(const QString& programFolder);

    // Starts loading in the background; Loaded follows from the event loop. Does nothing once
    // started.
    void LoadInBackground();
    // Waits for a load under way, or loads now; true when the module is usable. Blocks only
    // the first time, and only as long as loading the libraries takes.
    bool WaitLoaded();
    // Loaded and usable, without waiting.
    bool IsLoaded() const { return m_make != nullptr; }
    // Whether loading is over, well or not.
    bool Settled() const { return m_settled; }

    // A new player from the module; null when the module cannot be loaded.
    std::unique_ptr<SoundBackend> Make(const SoundBackend::Events& events);

signals:
    // Loading is over; IsLoaded() says whether it worked. Sent from the event loop, once.
    void Loaded();

private:
    void Settle();

    QLibrary m_library;
    std::future<bool> m_loading;
    MakeSoundBackend m_make = nullptr;
    bool m_settled = false;
};
