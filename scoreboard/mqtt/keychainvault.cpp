/*
 * Reads and writes passwords through asynchronous QtKeychain jobs. Each request makes its own job,
 * connects a handler and starts it; the result arrives later through the done callback. OutcomeOf
 * reduces the job's error to done, not found or no keychain, and words the problem for the last
 * case. The jobs share no state, so several requests can be under way together.
 */
#include "keychainvault.h"

#include "mqttlog.h"

#include <qt6keychain/keychain.h>

namespace {

const char* ErrorName(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoError:
        return "no error";
    case QKeychain::EntryNotFound:
        return "entry not found";
    case QKeychain::CouldNotDeleteEntry:
        return "could not delete entry";
    case QKeychain::AccessDeniedByUser:
        return "access denied by the user";
    case QKeychain::AccessDenied:
        return "access denied";
    case QKeychain::NoBackendAvailable:
        return "no keychain service";
    case QKeychain::NotImplemented:
        return "not implemented";
    case QKeychain::OtherError:
        break;
    }
    return "other error";
}

// Done and NotFound are answers; anything else means the keychain cannot be used now, and
// is logged here with its reason, once per request.
PasswordVault::Outcome OutcomeOf(const QKeychain::Job& job, const char* doing, QString* problem) {
    // The problem text is left alone for these two answers. Callers pass in an empty string and
    // can tell by it that the keychain itself worked, even when it holds no entry.
    switch (job.error()) {
    case QKeychain::NoError:
        return PasswordVault::Outcome::Done;
    case QKeychain::EntryNotFound:
        return PasswordVault::Outcome::NotFound;
    default:
        break;
    }
    // With a reason the text reads like "access denied: reason"; without one the error name stands
    // alone, with no dangling colon.
    const QString reason = job.errorString().trimmed();
    *problem =
        reason.isEmpty()
            ? QString::fromLatin1(ErrorName(job.error()))
            : QStringLiteral("%1: %2").arg(QString::fromLatin1(ErrorName(job.error())), reason);
    qCWarning(lcKeychain).nospace().noquote()
        << "Cannot " << doing << " " << job.key() << " in the system keychain: " << *problem;
    return PasswordVault::Outcome::NoKeychain;
}

template <typename JobType> JobType* MakeJob(const QString& key) {
    auto* job = new JobType(KeychainVault::Service);
    // The job deletes itself once it has finished, so nobody owns the returned pointer and it must
    // not be kept after start.
    job->setAutoDelete(true);
    // Where no keychain runs, QtKeychain could keep the secret in a plain settings file
    // instead; a password in the clear is what the keychain is there to prevent.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

} // namespace

void KeychainVault::Read(const QString& key, ReadDone done) {
    auto* job = MakeJob<QKeychain::ReadPasswordJob>(key);
    // Connected before start, so the finish cannot be missed. The handler owns the callback and
    // holds nothing of the vault, so it does not depend on the vault still existing.
    QObject::connect(
        job, &QKeychain::Job::finished, job, [done = std::move(done)](QKeychain::Job* j) {
            QString problem;
            const Outcome outcome = OutcomeOf(*j, "read", &problem);
            // The text is passed on only for Done; the other outcomes give an empty string, so the
            // callback has to look at the outcome first.
            done(outcome,
                 outcome == Outcome::Done ? static_cast<QKeychain::ReadPasswordJob*>(j)->textData()
                                          : QString(),
                 problem);
        });
    job->start();
}

void KeychainVault::Write(const QString& key, const QString& password, WriteDone done) {
    auto* job = MakeJob<QKeychain::WritePasswordJob>(key);
    // The job takes its text before it starts; start only sets the request going, and the outcome
    // comes through the handler.
    job->setTextData(password);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done)](QKeychain::Job* j) {
                         QString problem;
                         const Outcome outcome = OutcomeOf(*j, "store", &problem);
                         done(outcome, problem);
                     });
    job->start();
}
