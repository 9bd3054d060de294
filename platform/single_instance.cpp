#include "platform/single_instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cerrno>

namespace {

constexpr char kShowRequest[] = "show\n";
// A request is one short line; a peer that sends more, or nothing for this
// long, is no later start of ours.
constexpr qint64 kLongestRequest = 64;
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

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent),
      folder_(folder),
      socketPath_(QDir(folder).filePath(QStringLiteral("parlino.socket"))) {}

// The server closes first, removing its socket file, then the lock goes.
// The peers go with the server, after the list of them: none may call back.
SingleInstance::~SingleInstance() {
    for (QLocalSocket* peer : peers_) {
        peer->disconnect(this);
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
    QLocalServer::removeServer(socketPath_);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptRequests);
    // Where no socket can be made (a path too long for one), this copy runs
    // alone all the same; later starts end without showing it.
    server_->listen(socketPath_);
    return true;
}

bool SingleInstance::askRunningCopyToShow(int timeoutMs) {
    // The running copy may still be starting: it listens once its windows exist.
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(socketPath_);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            socket.write(kShowRequest);
            const bool sent =
                socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
            socket.disconnectFromServer();
            return sent;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(std::min<qint64>(50, deadline.remainingTime()));
    }
}

void SingleInstance::acceptRequests() {
    while (QLocalSocket* peer = server_->nextPendingConnection()) {
        if (peers_.size() >= kMostPeers) {
            drop(peers_.front());
        }
        peers_.push_back(peer);
        // Never more than a request's worth is kept of what a peer sends.
        peer->setReadBufferSize(kLongestRequest);
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readRequest(peer); });
        connect(peer, &QLocalSocket::disconnected, this, [this, peer] { drop(peer); });
        QTimer::singleShot(kPeerTimeoutMs, peer, [this, peer] { drop(peer); });
        // What came with the connection may already be waiting.
        readRequest(peer);
    }
}

void SingleInstance::readRequest(QLocalSocket* peer) {
    const QByteArray received = peer->peek(kLongestRequest);
    if (received.contains('\n')) {
        // Dropped first: whatever the window does when shown, this peer is done.
        drop(peer);
        emit showRequested();
    } else if (received.size() >= kLongestRequest) {
        drop(peer);
    }
}

void SingleInstance::drop(QLocalSocket* peer) {
    const auto found = std::find(peers_.begin(), peers_.end(), peer);
    if (found == peers_.end()) {
        return;
    }
    peers_.erase(found);
    peer->disconnect(this);
    peer->abort();
    peer->deleteLater();
}
