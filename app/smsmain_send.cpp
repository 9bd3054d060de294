// The Send command of the main window and its e-mail send.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "app/smsmain.h"
#include "gates/logic/gate_table.h"
#include "gates/transport.h"
#include "ui/session.h"
#include "ui/win_text.h"

namespace {

const QString kSendCaption = QStringLiteral("Отправить");
const QString kStopCaption = QStringLiteral("Остановить");
// How long closing waits for a running send to stop before cutting its connection.
constexpr std::chrono::seconds kCloseGrace{3};

}  // namespace

void TfmMain::sbSendClick() {
    // A web send waits for its answer further up this thread: no second send
    // starts inside it.
    if (webSendWaiting()) {
        QApplication::beep();
        return;
    }
    RememberNumber();
    if (currentSettings().Automatic && !transliterateText()) {
        return;
    }
    // The senders in the order of the gate table.
    using Sender = void (TfmMain::*)();
    static constexpr Sender kSenders[] = {&TfmMain::ToggleEmailSend, &TfmMain::SendByKyivstar,
                                          &TfmMain::SendByOrbis};
    (this->*kSenders[gates::gateInfo(gate_).storedIndex])();
}

void TfmMain::ToggleEmailSend() {
    if (sbSend->text() != kSendCaption) {
        if (!emailSend_) {
            return;
        }
        emailSend_->StopRequested = true;
        // The window paints meanwhile but takes no input. Inside one of the
        // worker's own hand-overs, or a stop already waiting, the wait gives
        // way at once; the worker is then released by the next start or by
        // closing.
        if (emailSend_->waitServing()) {
            emailSend_.reset();
        }
        return;
    }
    if (emailSend_) {
        // A worker left over from a failed send has no more to say than its
        // goodbye to the server; a server that stalls it must not hold up the
        // window, so its connection is cut.
        if (!emailSend_->ended()) {
            emailSend_->abandon();
        }
        if (!emailSend_->waitServing()) {
            return;
        }
        emailSend_.reset();
    }
    gates::EmailSnapshot s;
    Settings settings = currentSettings();
    s.RecipientNumber = toWin(edTel->text());
    if (cbProvide->currentIndex() >= 0) {
        s.GatewayDomain = gates::gatewayDomainOf(
            operatorList_.domainOf(toWin(cbProvide->currentText())).value_or(std::string()));
    }
    s.SubjectText = toWin(edSabject->text());
    s.MessageText = editorText(mmOutput);
    s.OwnAddress = settings.Email;
    s.SmtpHost = settings.SMTP;
    s.Access = {settings.SmtpSecurity, settings.SmtpPort, settings.SmtpUser, settings.SmtpPass,
                settings.SmtpCaFile};
    s.PartTotal = PartCount();
    if (auto why = gates::refusal(s)) {
        session_.reporter.warning(*why);
        return;
    }
    gates::Transport* transport = session_.senders();
    if (!transport) {
        return;
    }
    if (!emailView_) {
        emailView_ =
            std::make_unique<EmailSendView>(mmOutput, sbSend, sbrStatus, session_.reporter);
    }
    emailSend_ = transport->startEmailSend(std::move(s), *emailView_, smtpTimeouts_);
    sbSend->setText(kStopCaption);
}

// Closing while a send runs: the send is asked to stop and given a few
// seconds, its hand-overs served; then its connection is cut, and no
// hand-over reaches the window any more.
void TfmMain::endEmailSend() {
    if (!emailSend_) {
        return;
    }
    emailSend_->StopRequested = true;
    if (!emailSend_->waitServing(kCloseGrace)) {
        emailSend_->abandon();
    }
    // Closing from inside a hand-over or the stop's wait: that frame still
    // uses the cut worker, which the stop's wait or the window's end destroys.
    if (!emailSend_->inUse()) {
        emailSend_.reset();
    }
}
