#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class Announcer;
class QDialog;
class QLabel;
class QToolButton;

// The check of a gate dialog: "Проверить" and, under it, what the last check
// found, spoken as it comes. The button stays enabled, so that the focus
// stays on it, and does nothing while a check runs; a check left running
// when the dialog closes is aborted, as it has nothing to tell.
class CheckRow : public QObject {
    Q_OBJECT
public:
    // The button at top, its result under it, resultHeight high.
    CheckRow(QDialog* dialog, int top, int resultHeight);
    ~CheckRow() override;

    using Done = std::function<void(std::string account)>;

    // Starts a check unless one runs: start makes it (a Check with abort()),
    // handing it done for its account, a plain-layer text, on any thread.
    template <class Check, class Start>
    void run(Start start) {
        if (check_) {
            return;
        }
        starting();
        check_ = std::make_unique<Held<Check>>(start(Done([this](std::string account) {
            QMetaObject::invokeMethod(
                this, [this, account = std::move(account)] { done(account); },
                Qt::QueuedConnection);
        })));
    }

    // At each showing: the result of a check over before is gone.
    void clearUnlessRunning();

    QToolButton* button = nullptr;
    QLabel* result = nullptr;

signals:
    // A check has ended and its account is shown.
    void finished();

private:
    struct Running {
        virtual ~Running() = default;
        virtual void abort() = 0;
    };
    template <class Check>
    struct Held final : Running {
        explicit Held(std::unique_ptr<Check> made) : check(std::move(made)) {}
        void abort() override { check->abort(); }
        std::unique_ptr<Check> check;
    };

    void starting();
    void show(const QString& text);
    void done(const std::string& account);

    QDialog* dialog_;
    Announcer* news_ = nullptr;
    std::unique_ptr<Running> check_;
};
