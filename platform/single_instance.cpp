#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace {

constexpr char kShowRequest[] = "show\n";

}  // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent),
      socketPath_(QDir(folder).filePath(QStringLiteral("parlino.socket"))),
      lock_(QDir(folder).filePath(QStringLiteral("parlino.lock"))) {
    // The lock lasts the whole run: only a dead holder's lock is stale.
    lock_.setStaleLockTime(0);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::acceptRequest);
}

QString SingleInstance::defaultFolder(const QString& settingsFolder) {
    const QFileInfo runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (runtime.isAbsolute() && runtime.isDir() && runtime.ownerId() == ::getuid()) {
        return runtime.absoluteFilePath();
    }
    return settingsFolder;
}

bool SingleInstance::claim() {
    const QString folder = QFileInfo(lock_.fileName()).absolutePath();
    if (!QFileInfo::exists(folder)) {
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!lock_.tryLock(0)) {
        // No lock can be taken at all (an unwritable folder): run as before,
        // rather than refuse to start.
        return lock_.error() != QLockFile::LockFailedError;
    }
    // A socket left behind by a killed run belongs to nobody now.
    QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(socketPath_);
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
            bool sent = socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
            socket.disconnectFromServer();
            return sent;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(50);
    }
}

void SingleInstance::acceptRequest() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->readAll().contains('\n')) {
                emit showRequested();
            }
        });
    }
}
