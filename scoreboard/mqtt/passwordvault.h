#pragma once

#include <QString>

#include <functional>
#include <optional>

// Where the broker password is kept between runs: the system keychain, never the settings
// file. Both calls answer later, on the calling thread, so nothing waits for the keychain.
class PasswordVault {
public:
    enum class Outcome {
        Done,       // read or stored
        NotFound,   // the keychain runs but holds no such entry
        NoKeychain, // no keychain service here, or it refused: ask the operator instead
    };
    // problem: why the keychain could not be used (NoKeychain), else empty.
    using ReadDone = std::function<void(Outcome, const QString& password, const QString& problem)>;
    using WriteDone = std::function<void(Outcome, const QString& problem)>;

    PasswordVault() = default;
    virtual ~PasswordVault() = default;
    PasswordVault(const PasswordVault&) = delete;
    PasswordVault& operator=(const PasswordVault&) = delete;

    virtual void Read(const QString& key, ReadDone done) = 0;
    virtual void Write(const QString& key, const QString& password, WriteDone done) = 0;
};
