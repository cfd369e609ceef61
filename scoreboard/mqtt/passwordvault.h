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

    PasswordVault() = default;
    virtual ~PasswordVault() = default;
    PasswordVault(const PasswordVault&) = delete;
    PasswordVault& operator=(const PasswordVault&) = delete;

    virtual void Read(const QString& key,
                      std::function<void(Outcome, const QString& password)> done) = 0;
    virtual void Write(const QString& key, const QString& password,
                       std::function<void(Outcome)> done) = 0;
};
