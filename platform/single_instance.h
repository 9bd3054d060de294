#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "platform/logic/local_socket.h"

class QSocketNotifier;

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
    bool claim();
    // Asks the running copy to show its main window. False when it did not answer.
    bool askRunningCopyToShow(int timeoutMs = 3000);

    // $XDG_RUNTIME_DIR where the session has one, else the settings folder.
    static QString defaultFolder(const QString& settingsFolder);

signals:
    void showRequested();

private:
    struct Peer;

    void acceptRequests();
    void readRequest(Peer& peer);
    void drop(Peer* peer);

    QString socketPath_;
    QLockFile lock_;
    localsocket::Fd listener_;
    std::unique_ptr<QSocketNotifier> accepting_;
    std::vector<std::unique_ptr<Peer>> peers_;
};
