#pragma once

#include "passwordvault.h"

// The system keychain through QtKeychain (Secret Service, KWallet, macOS Keychain, Windows
// Credential Store). It never falls back to a plain file.
class KeychainVault final : public PasswordVault {
public:
    static inline const QString Service = QStringLiteral("Tallymat");

    void Read(const QString& key,
              std::function<void(Outcome, const QString& password)> done) override;
    void Write(const QString& key, const QString& password,
               std::function<void(Outcome)> done) override;
};
