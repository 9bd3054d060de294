// The Send command of the main window.
#include <QApplication>
#include <QSystemTrayIcon>

#include "app/smsmain.h"
#include "common/cp1251.h"
#include "common/tr_mark.h"
#include "net/connections.h"
#include "ui/flat_button.h"
#include "ui/session.h"

namespace {

// Asked through the reporter, which shows it in the language of the run.
constexpr const char* kClosedGatewayQuestion = PARLINO_TR_NOOP(
    "Messages",
    "Шлюз оператора закрыт: сообщение, скорее всего, не будет доставлено. Отправить всё равно?");

}  // namespace

void TfmMain::sbSendClick() {
    // Sends that Send cannot stop take no second one while they run.
    for (const auto& send : sends_) {
        if (!send.row->stoppable && !send.job->over()) {
            QApplication::beep();
            return;
        }
    }
    RememberNumber();
    if (currentSettings().Automatic && !transliterateText()) {
        return;
    }
    const gates::GateRow& row = gateRow();
    for (auto& send : sends_) {
        if (send.row == &row && !send.job->over()) {
            // The part in hand finishes meanwhile; the window goes on at once.
            send.job->stop();
            return;
        }
    }
    startSend(row);
}

// Everything the send uses is taken here, once: what the user changes while
// it runs touches no part already cut.
void TfmMain::startSend(const gates::GateRow& row) {
    const Settings settings = currentSettings();
    std::unique_ptr<gates::Gate> gate = gates::makeGate(row, settings);
    gates::Outgoing composed = outgoing();
    if (auto why = gate->refusal(composed)) {
        session_.reporter.warning(*why);
        return;
    }
    if (gatewayNotice().closed && !session_.reporter.ask(kClosedGatewayQuestion)) {
        return;
    }
    std::vector<gates::Part> parts = gate->parts(composed);
    startJob(row, settings, std::move(gate), std::move(composed), std::move(parts), 0);
}

// The parts the server did not confirm, exactly as they were cut, through
// the gate row that sent them.
void TfmMain::sendRest(const journal::Entry& entry) {
    const gates::GateRow* row = gates::rowNamed(session_.gates, entry.gate);
    if (!row) {
        session_.reporter.warning(tr("Шлюз «%1» этой записи больше не поддерживается")
                                      .arg(QString::fromStdString(entry.gate))
                                      .toStdString());
        return;
    }
    for (const auto& send : sends_) {
        if (send.row == row && !send.job->over()) {
            QApplication::beep();
            return;
        }
    }
    std::vector<gates::Part> parts = journal::restOf(entry);
    if (parts.empty()) {
        return;
    }
    const Settings settings = currentSettings();
    gates::Outgoing composed;
    composed.number = cp1251::fromUtf8(entry.number);
    composed.operatorDomain = cp1251::fromUtf8(entry.operatorDomain);
    composed.subject = cp1251::fromUtf8(entry.subject);
    composed.text = cp1251::fromUtf8(entry.text);
    std::unique_ptr<gates::Gate> gate = gates::makeGate(*row, settings);
    if (auto why = gate->refusal(composed)) {
        session_.reporter.warning(*why);
        return;
    }
    startJob(*row, settings, std::move(gate), std::move(composed), std::move(parts),
             entry.follows ? entry.follows : entry.id);
}

void TfmMain::startJob(const gates::GateRow& row, const Settings& settings,
                       std::unique_ptr<gates::Gate> gate, gates::Outgoing composed,
                       std::vector<gates::Part> parts, std::int64_t follows) {
    // Sends of this gate left over from before, saying goodbye to their
    // server, have nothing more for the user: they are cut rather than
    // awaited (not those that follow their message); every ended one goes.
    std::erase_if(sends_, [&row](Send& send) {
        if (send.row == &row && !row.followsDelivery && send.job->over()) {
            send.job->close(std::chrono::milliseconds(0));
        }
        return send.job->ended();
    });
    gates::SendLimits limits = limits_;
    limits.localHostName = net::localHostName();
    auto view = makeSendView();
    auto recorder = recorderFor(settings, row, composed, parts, *view, follows);
    gates::SendReport& report = recorder ? static_cast<gates::SendReport&>(*recorder) : *view;
    auto job =
        std::make_unique<gates::SendJob>(std::move(gate), std::move(composed), std::move(parts),
                                         net::tcpConnection, std::move(limits), report);
    sends_.push_back({&row, std::move(view), std::move(recorder), std::move(job)});
    showSendState();
    // The editor is locked while the send runs: the focus waits on the
    // button that stops it, not in the next box with its text selected.
    sbSend->setFocus(Qt::OtherFocusReason);
}

std::unique_ptr<SendView> TfmMain::makeSendView() {
    return std::make_unique<SendView>(
        mmOutput, sbrStatus, session_.reporter, panelHolder_, [this] { showSendState(); },
        [this](const QString& text) { tellFromTray(text); });
}

void TfmMain::tellFromTray(const QString& text) {
    if (isVisible() || !Tray->isVisible() || text.isEmpty()) {
        return;
    }
    if (trayMessage_) {
        trayMessage_(tr("SMS"), text);
    } else {
        Tray->showMessage(tr("SMS"), text);
    }
}

std::size_t TfmMain::liveJobs() const {
    return static_cast<std::size_t>(std::count_if(
        sends_.begin(), sends_.end(), [](const Send& send) { return !send.job->ended(); }));
}

bool TfmMain::sending() const {
    return std::any_of(sends_.begin(), sends_.end(),
                       [](const Send& send) { return !send.job->over(); });
}

// "Остановить" while a send that Send stops runs.
void TfmMain::showSendState() {
    const bool stoppable = std::any_of(sends_.begin(), sends_.end(), [](const Send& send) {
        return send.row->stoppable && !send.job->over();
    });
    sbSend->setCaption(stoppable ? tr("Остановить") : tr("Отправить"));
}

// Closing: every send gets a few seconds for the part in hand, then its
// connection is cut; none reports to the window any more.
void TfmMain::endSends() {
    for (auto& send : sends_) {
        send.job->stop();
    }
    for (auto& send : sends_) {
        send.job->close(gates::SendJob::kCloseGrace);
    }
}
