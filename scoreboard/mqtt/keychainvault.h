#pragma once

#include "passwordvault.h"

// The system keychain through QtKeychain (Secret Service, KWallet, macOS Keychain, Windows
// Credential Store). It never falls back to a plain file. Each failure is logged once under
// tallymat.keychain with QtKeychain's reason.
class KeychainVault final : public PasswordVault {
public:
    static inline const QString Service = QStringLiteral("Tallymat");

    void Read(const QString& key, ReadDone done) override;
    void Write(const QString& key, const QString& password, WriteDone done) override;
};
