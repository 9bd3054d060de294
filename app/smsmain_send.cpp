// The Send command of the main window.
#include <QApplication>
#include <QSystemTrayIcon>

#include "app/smsmain.h"
#include "common/composed.h"
#include "common/cp1251.h"
#include "common/tr_mark.h"
#include "gates/logic/name_in_text.h"
#include "gates/logic/send_secrets.h"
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
    const group_recipients::Expanded expanded = expandedBox();
    if (expanded.refusal) {
        session_.reporter.warning(*expanded.refusal);
        return;
    }
    composed.number = cp1251::toUtf8(expanded.box);
    if (const gates::Recipients recipients = gates::recipientsOf(composed.number);
        recipients.refusal || recipients.numbers != std::vector{composed.number}) {
        sendToMany(row, settings, std::move(gate), std::move(composed), recipients);
        return;
    }
    if (gates::hasNamePlaceholder(composed.text)) {
        auto texts = textsWithNames(settings, composed.text, {composed.number});
        if (!texts) {
            return;
        }
        composed.text = std::move(texts->front());
    }
    if (auto why = gate->refusal(composed)) {
        session_.reporter.warning(*why);
        return;
    }
    if (auto why = gates::emptyPasswordRefusal(gates::sendSecrets(row, settings))) {
        session_.reporter.warning(*why);
        return;
    }
    if (const int messages = gate->count(composed).messages;
        messages > gates::kMostSmsUnasked &&
        !session_.reporter.ask(composed::fill(composed::kManyParts, {std::to_string(messages)}))) {
        return;
    }
    if (const std::size_t lost = gates::lostCharacters(row, composed);
        lost > 0 &&
        !session_.reporter.ask(composed::fill(composed::kLostCharacters, {std::to_string(lost)}))) {
        return;
    }
    if (gatewayNotice().closed && !session_.reporter.ask(kClosedGatewayQuestion)) {
        return;
    }
    std::vector<gates::Part> parts = gate->parts(composed);
    startJob(row, settings, std::move(gate), std::move(composed), std::move(parts), 0);
}

// The row that sends a record's rest, or null when none may now: its gate
// is gone (the user is told) or one of its sends still runs (a beep).
const gates::GateRow* TfmMain::rowForRest(const std::string& gate) {
    const gates::GateRow* row = gates::rowNamed(session_.gates, gate);
    if (!row) {
        session_.reporter.warning(tr("Шлюз «%1» этой записи больше не поддерживается")
                                      .arg(QString::fromStdString(gate))
                                      .toStdString());
        return nullptr;
    }
    for (const auto& send : sends_) {
        if (send.row == row && !send.job->over()) {
            QApplication::beep();
            return nullptr;
        }
    }
    return row;
}

// The parts the server did not confirm, exactly as they were cut, through
// the gate row that sent them; the record as the journal holds it now, not
// as a window read it before.
void TfmMain::sendRest(const journal::Entry& shown) {
    journal::Journal* kept = journalThere();
    std::string refusal;
    const std::optional<journal::Entry> found =
        kept ? journal::restRecord(*kept, shown.id, refusal) : std::nullopt;
    if (!found) {
        if (kept) {
            session_.reporter.warning(refusal);
        }
        return;
    }
    const journal::Entry& entry = *found;
    const gates::GateRow* row = rowForRest(entry.gate);
    if (!row) {
        return;
    }
    std::vector<gates::Part> parts = journal::restOf(entry);
    // A part that may have arrived goes again only if the user wants it: a
    // missing middle part spoils the message, one twice does not.
    std::erase_if(parts, [&](const gates::Part& part) {
        return entry.doubtful.count(part.label) &&
               !session_.reporter.ask(
                   composed::fill(composed::kDoubtfulPart, {std::to_string(part.label)}), true);
    });
    if (parts.empty()) {
        return;
    }
    const Settings settings = currentSettings();
    gates::Outgoing composed;
    composed.number = entry.number;
    composed.operatorDomain = entry.operatorDomain;
    composed.subject = entry.subject;
    composed.text = entry.text;
    std::unique_ptr<gates::Gate> gate = gates::makeGate(*row, settings);
    if (auto why = gate->refusal(composed)) {
        session_.reporter.warning(*why);
        return;
    }
    if (auto why = gates::emptyPasswordRefusal(gates::sendSecrets(*row, settings))) {
        session_.reporter.warning(*why);
        return;
    }
    startJob(*row, settings, std::move(gate), std::move(composed), std::move(parts),
             entry.follows ? entry.follows : entry.id);
}

// Sends of this gate left over from before, saying goodbye to their server,
// have nothing more for the user: they are cut rather than awaited (not
// those that follow their message, unless their wait holds the port the new
// send needs); every ended one goes.
gates::SendLimits TfmMain::newSendLimits(const gates::GateRow& row) {
    for (auto& send : sends_) {
        if (send.row == &row && (!row.followUp || row.followUp->cutByNewSend) && send.job->over()) {
            send.job->close(std::chrono::milliseconds(0));
        }
    }
    std::erase_if(sends_, [](const Send& send) { return send.job->ended(); });
    gates::SendLimits limits = limits_;
    limits.localHostName = net::localHostName();
    return limits;
}

void TfmMain::startJob(const gates::GateRow& row, const Settings& settings,
                       std::unique_ptr<gates::Gate> gate, gates::Outgoing composed,
                       std::vector<gates::Part> parts, std::int64_t follows) {
    // A close that came while a question was open ends the run: nothing more starts.
    if (closed_) {
        return;
    }
    gates::SendLimits limits = newSendLimits(row);
    auto view = makeSendView();
    auto recorder = recorderFor(settings, row, composed, parts, *view, follows);
    gates::SendReport& report = recorder ? static_cast<gates::SendReport&>(*recorder) : *view;
    auto job = std::make_unique<gates::SendJob>(std::move(gate), std::move(composed),
                                                std::move(parts), net::tcpConnection,
                                                net::serialConnection, std::move(limits), report);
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
    // Notification daemons read the body as markup.
    const QString escaped = text.toHtmlEscaped();
    if (trayMessage_) {
        trayMessage_(tr("SMS"), escaped);
    } else {
        Tray->showMessage(tr("SMS"), escaped);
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

// Closing: the parts in hand get a few seconds together, then their
// connections are cut; what they came to is still recorded, but no failure
// is shown any more.
void TfmMain::endSends() {
    for (auto& send : sends_) {
        send.job->stop();
    }
    const auto cut = std::chrono::steady_clock::now() + gates::SendJob::kCloseGrace;
    for (auto& send : sends_) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(cut - std::chrono::steady_clock::now());
        send.job->close(std::max(left, std::chrono::milliseconds(0)));
    }
}
