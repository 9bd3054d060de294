#pragma once

#include "gates/logic/send_report.h"
#include "gates/logic/web_form.h"
#include "net/logic/http_exchange.h"
#include "net/logic/http_request.h"

namespace gates {

inline constexpr const char* kWebSendFailure = "Произошла ошибка при отправке SMS";

// The gateway's path for gate 1 or 2.
const char* webPath(TGate gate);

// Everything a web send takes when it starts.
struct WebSnapshot {
    TGate gate = TGate::gtKyivstar;
    WebMessage message;
    std::string gateway;  // host or host:port
    net::HttpProxy proxy;
    // The counts of the message when the send starts.
    int partLength = 1;
    int partCount = 1;
};

// One web send from start to end on the calling thread: every part posted
// through http, last part first, progress and the failure told to report.
// headers are the client's for the whole run; the send adds the two extra
// lines to them once.
void runWebSend(const WebSnapshot& snapshot, net::HttpClientHeaders& headers,
                net::HttpExchange& http, SendReport& report);

}  // namespace gates
