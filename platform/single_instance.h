#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;

// One running program per user: each copy loads the user's files at start and
// writes them back at close, so a second copy would throw away what the first
// one kept. A later start asks the running copy to show its window instead.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: private to the user; it holds the lock file and the socket.
    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when no other copy of this user runs: this one then listens for later starts.
    // Where the folder takes no lock, the fallback folder is tried.
    bool claim();
    // False after claim() when no lock could be taken in either folder: a later start
    // would then run beside this one. What the user is told of it is unguardedNotice().
    bool guarded() const { return guarded_; }
    QString unguardedNotice() const;
    // Asks the running copy to show its main window. False when it did not answer.
    bool askRunningCopyToShow(int timeoutMs = 3000);

    // $XDG_RUNTIME_DIR where the session has one, else the settings folder.
    static QString defaultFolder(const QString& settingsFolder);
    // parlino-<user id> in $TMPDIR (an absolute one), else in /tmp: a folder that
    // only the user can look into, made so and checked before it is used.
    static QString fallbackFolder();

signals:
    void showRequested();

private:
    enum class Lock { Taken, Held, Impossible };

    Lock lockIn(const QString& folder);

    void acceptRequests();
    void readRequest(QLocalSocket* peer);
    void drop(QLocalSocket* peer);

    QString folder_;
    QString socketPath_;
    // Declared before the server, so that the socket file goes while the lock is still held.
    std::unique_ptr<QLockFile> lock_;
    bool guarded_ = true;
    std::unique_ptr<QLocalServer> server_;
    // The connections not yet done with, oldest first; the server owns them.
    std::vector<QLocalSocket*> peers_;
};
