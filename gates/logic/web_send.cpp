/*
 * Runs a whole web send on the calling thread, from the refusal check through the posts to the
 * closing report. Each path ends in finished(), whether the send was refused, stopped, failed or
 * completed.
 */
#include "gates/logic/web_send.h"

namespace gates {

const char* webPath(TGate gate) {
    return gate == TGate::gtOrbis ? "/cgi-bin/sms/sms.pl" : "/cgi-bin/sms.pl";
}

void runWebSend(const WebSnapshot& snapshot, net::HttpClientHeaders& headers,
                net::HttpExchange& http, SendReport& report) {
    const net::HttpPost post{snapshot.gateway, webPath(snapshot.gate), snapshot.proxy};
    // Refused before started(), so the report hears only the failure and the end.
    if (auto refusal = net::refusalOf(post)) {
        report.failed({*refusal});
        report.finished();
        return;
    }
    const auto parts = webParts(snapshot.message.text, snapshot.partLength, snapshot.partCount);
    const int total = static_cast<int>(parts.size());
    report.started();
    report.progress(0, total);
    net::addExtraHeaderLines(headers);
    const auto target = net::connectTarget(post);
    for (int sent = 0; sent < total; ++sent) {
        std::string body = formBody(snapshot.gate, snapshot.message, parts[sent]);
        auto outcome = target ? http.post(*target, net::requestBytes(headers, post, body))
                              : net::HttpExchange::Outcome::Failed;
        // A stop ends the loop without a failure report; progress stays at the last part that went
        // out.
        if (outcome == net::HttpExchange::Outcome::Stopped) {
            break;
        }
        if (outcome == net::HttpExchange::Outcome::Failed) {
            report.failed({kWebSendFailure});
            break;
        }
        // sent counts from 0, so after the first of 3 parts the report gets 1 of 3.
        report.progress(sent + 1, total);
    }
    report.finished();
}

}  // namespace gates
