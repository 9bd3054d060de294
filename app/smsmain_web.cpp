// The main window's two web senders.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/send_view.h"
#include "app/smsmain.h"
#include "gates/logic/web_send.h"
#include "gates/transport.h"
#include "ui/radio_group.h"
#include "ui/session.h"
#include "ui/win_text.h"

void TfmMain::SendByKyivstar() {
    sendByWeb(TGate::gtKyivstar, kyivstarHost_);
}

void TfmMain::SendByOrbis() {
    sendByWeb(TGate::gtOrbis, orbisHost_);
}

// Everything the send uses is taken here, once: what the user changes while
// it waits for an answer touches no part already counted.
void TfmMain::sendByWeb(TGate gate, const std::string& gateway) {
    Settings settings = currentSettings();
    gates::WebSnapshot s;
    s.gate = gate;
    s.message.number = toWin(edTel->text());
    s.message.cyrillic = rgKir->itemIndex() == 1;
    s.message.numeric = settings.Numeric;
    s.message.text = editorText(mmOutput);
    s.gateway = gateway;
    s.proxy = {settings.Proxy, settings.Port, settings.User, settings.Pass};
    s.partLength = PartLength();
    s.partCount = PartCount();

    gates::Transport* transport = session_.senders();
    if (!transport) {
        return;
    }
    std::unique_ptr<net::StoppableExchange> client = transport->makeHttpClient(httpLimits_);
    SendView view(mmOutput, sbrStatus, session_.reporter);
    webClient_ = client.get();
    gates::runWebSend(s, webHeaders_, *client, view);
    webClient_ = nullptr;
}

bool TfmMain::webSendWaiting() const {
    return webClient_ != nullptr;
}

// Closing while a web send waits: the request in hand is written whole, its
// answer no longer awaited, and no further part goes out.
void TfmMain::endWebSend() {
    if (webClient_) {
        webClient_->stop();
    }
}
