#include "keychainvault.h"

#include <qt6keychain/keychain.h>

namespace {

PasswordVault::Outcome OutcomeOf(const QKeychain::Job& job) {
    switch (job.error()) {
    case QKeychain::NoError:
        return PasswordVault::Outcome::Done;
    case QKeychain::EntryNotFound:
        return PasswordVault::Outcome::NotFound;
    default:
        return PasswordVault::Outcome::NoKeychain;
    }
}

template <typename JobType> JobType* MakeJob(const QString& key) {
    auto* job = new JobType(KeychainVault::Service);
    job->setAutoDelete(true);
    // Where no keychain runs, QtKeychain could keep the secret in a plain settings file
    // instead; a password in the clear is what the keychain is there to prevent.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

void KeychainVault::Read(const QString& key,
                         std::function<void(Outcome, const QString& password)> done) {
    auto* job = MakeJob<QKeychain::ReadPasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done)](QKeychain::Job* j) {
                         const Outcome outcome = OutcomeOf(*j);
                         done(outcome, outcome == Outcome::Done
                                           ? static_cast<QKeychain::ReadPasswordJob*>(j)->textData()
                                           : QString());
                     });
    job->start();
}

void KeychainVault::Write(const QString& key, const QString& password,
                          std::function<void(Outcome)> done) {
    auto* job = MakeJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done)](QKeychain::Job* j) { done(OutcomeOf(*j)); });
    job->start();
}
