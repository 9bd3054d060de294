#include "platform/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>

namespace {

constexpr char kShowRequest[] = "show\n";
// A request is one short line; a peer that sends more, or nothing for this
// long, is no later start of ours.
constexpr std::size_t kLongestRequest = 64;
constexpr int kPeerTimeoutMs = 2000;
// Beyond this many connections open at once, the oldest is dropped.
constexpr std::size_t kMostPeers = 8;

// Made when missing; then it must be a folder (not a link), the user's own, mode 0700.
bool isPrivateFolder(const QByteArray& path) {
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 07777) == 0700;
}

}  // namespace

struct SingleInstance::Peer {
    localsocket::Fd fd;
    std::unique_ptr<QSocketNotifier> notifier;
    std::string received;
};

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent),
      folder_(folder),
      socketPath_(QDir(folder).filePath(QStringLiteral("parlino.socket"))) {}

SingleInstance::~SingleInstance() {
    // Removed while the lock is still held, so that no later start loses its own socket.
    if (listener_) {
        localsocket::removeSocketFile(QFile::encodeName(socketPath_).toStdString());
    }
}

QString SingleInstance::defaultFolder(const QString& settingsFolder) {
    const QFileInfo runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (runtime.isAbsolute() && runtime.isDir() && runtime.ownerId() == ::getuid()) {
        return runtime.absoluteFilePath();
    }
    return settingsFolder;
}

QString SingleInstance::fallbackFolder() {
    QString base = qEnvironmentVariable("TMPDIR");
    if (!QDir::isAbsolutePath(base)) {
        base = QStringLiteral("/tmp");
    }
    return QDir(base).filePath(QStringLiteral("parlino-%1").arg(::getuid()));
}

QString SingleInstance::unguardedNotice() const {
    return tr("Не удается создать файл блокировки ни в «%1», ни в «%2»; если "
              "запустить программу ещё раз, копии перепишут настройки и историю "
              "друг друга")
        .arg(folder_, fallbackFolder());
}

SingleInstance::Lock SingleInstance::lockIn(const QString& folder) {
    socketPath_ = QDir(folder).filePath(QStringLiteral("parlino.socket"));
    lock_ = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("parlino.lock")));
    // The lock lasts the whole run: only a dead holder's lock is stale.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        return Lock::Taken;
    }
    return lock_->error() == QLockFile::LockFailedError ? Lock::Held : Lock::Impossible;
}

bool SingleInstance::claim() {
    if (!QFileInfo::exists(folder_)) {
        QDir().mkpath(QFileInfo(folder_).absolutePath());
        QDir().mkdir(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Lock lock = lockIn(folder_);
    if (lock == Lock::Impossible) {
        // The temporary folder is shared by every user: its folder must be ours alone.
        const QString fallback = fallbackFolder();
        lock = isPrivateFolder(QFile::encodeName(fallback)) ? lockIn(fallback) : Lock::Impossible;
    }
    if (lock == Lock::Held) {
        return false;
    }
    if (lock == Lock::Impossible) {
        // Run unguarded rather than refuse to start; the user is told.
        guarded_ = false;
        return true;
    }
    // A socket left behind by a killed run belongs to nobody now.
    const std::string path = QFile::encodeName(socketPath_).toStdString();
    localsocket::removeSocketFile(path);
    listener_ = localsocket::listenAt(path);
    if (listener_) {
        accepting_ = std::make_unique<QSocketNotifier>(listener_.get(), QSocketNotifier::Read);
        connect(accepting_.get(), &QSocketNotifier::activated, this,
                &SingleInstance::acceptRequests);
    }
    return true;
}

bool SingleInstance::askRunningCopyToShow(int timeoutMs) {
    using namespace std::chrono;
    // The running copy may still be starting: it listens once its windows exist.
    const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
    const localsocket::Fd socket = localsocket::connectTo(
        QFile::encodeName(socketPath_).toStdString(), milliseconds(timeoutMs));
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now());
    return socket && localsocket::sendAll(socket, kShowRequest, std::max(left, milliseconds(0)));
}

void SingleInstance::acceptRequests() {
    while (localsocket::Fd fd = localsocket::acceptNext(listener_)) {
        if (peers_.size() >= kMostPeers) {
            drop(peers_.front().get());
        }
        auto peer = std::make_unique<Peer>();
        peer->notifier = std::make_unique<QSocketNotifier>(fd.get(), QSocketNotifier::Read);
        peer->fd = std::move(fd);
        // Both end with the peer's notifier, so neither outlives the peer.
        Peer* p = peer.get();
        connect(p->notifier.get(), &QSocketNotifier::activated, this,
                [this, p] { readRequest(*p); });
        QTimer::singleShot(kPeerTimeoutMs, p->notifier.get(), [this, p] { drop(p); });
        peers_.push_back(std::move(peer));
    }
}

void SingleInstance::readRequest(Peer& peer) {
    const localsocket::PeerState state =
        localsocket::readSome(peer.fd, peer.received, kLongestRequest - peer.received.size());
    if (peer.received.find('\n') != std::string::npos) {
        // Dropped first: whatever the window does when shown, this peer is done.
        drop(&peer);
        emit showRequested();
    } else if (state == localsocket::PeerState::Closed || peer.received.size() >= kLongestRequest) {
        drop(&peer);
    }
}

void SingleInstance::drop(Peer* peer) {
    std::erase_if(peers_, [peer](const std::unique_ptr<Peer>& p) { return p.get() == peer; });
}
