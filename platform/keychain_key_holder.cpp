#include "platform/keychain_key_holder.h"

#include <sodium.h>

#include <qt6keychain/keychain.h>
#include <QEventLoop>
#include <QTimer>
#include <cstring>

namespace {

// Runs the job and waits for it; false when it failed or did not end in time.
// A job that outlives the wait deletes itself whenever it ends.
bool run(QKeychain::Job& job, std::chrono::milliseconds timeout) {
    job.setInsecureFallback(false);
    job.setKey(QString::fromLatin1(KeychainKeyHolder::kKey));
    QEventLoop loop;
    bool finished = false;
    bool ok = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        finished = true;
        ok = done->error() == QKeychain::NoError;
        loop.quit();
    });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    job.start();
    if (!finished) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return ok;
}

}  // namespace

std::optional<MasterKey> KeychainKeyHolder::load() {
    auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(kService));
    // The data is read inside the wait, while the job still exists.
    std::optional<MasterKey> key;
    QObject::connect(job, &QKeychain::Job::finished, job, [&key](QKeychain::Job* done) {
        auto* read = static_cast<QKeychain::ReadPasswordJob*>(done);
        if (read->error() != QKeychain::NoError) {
            return;
        }
        QByteArray data = read->binaryData();
        if (data.size() == static_cast<qsizetype>(MasterKey{}.size())) {
            key.emplace();
            std::memcpy(key->data(), data.constData(), key->size());
        }
        sodium_memzero(data.data(), static_cast<std::size_t>(data.size()));
    });
    if (!run(*job, timeout_)) {
        // A late answer must not write into this frame any more.
        QObject::disconnect(job, &QKeychain::Job::finished, job, nullptr);
        return std::nullopt;
    }
    return key;
}

bool KeychainKeyHolder::store(const MasterKey& key) {
    auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(kService));
    job->setBinaryData(
        QByteArray(reinterpret_cast<const char*>(key.data()), static_cast<qsizetype>(key.size())));
    return run(*job, timeout_);
}
