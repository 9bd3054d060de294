#include "gates/logic/web_gate.h"

#include <algorithm>

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/utf8.h"

#include "gates/logic/sms_counts.h"
#include "gates/logic/web_form.h"
#include "gates/logic/web_gates.h"
#include "net/logic/base64.h"
#include "net/logic/http_exchange.h"
#include "settings/logic/settings.h"

namespace gates {

namespace {

// A Cyrillic gateway name goes into the request as the resolver knows it,
// in its IDNA form.
net::HttpPost onWire(net::HttpPost post, SendContext& context) {
    auto gateway = parseHostPort(post.gateway, net::kHttpPort);
    auto plain = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    // A gateway that does not parse, or whose host is plain ASCII, goes on unchanged and needs no
    // lookup.
    if (!gateway || std::all_of(gateway->host.begin(), gateway->host.end(), plain)) {
        return post;
    }
    std::string name = context.connection()->lookupName(gateway->host);
    // An empty lookup result leaves the name as typed.
    if (!name.empty()) {
        post.gateway = hostInUrl(name) + ":" + std::to_string(gateway->port);
    }
    return post;
}

// An error status's line goes to the window on a line of its own, as the
// command prints it; a proxy that refuses its sign-in is named.
SendFailure failureOf(const net::HttpPoster& http, bool viaProxy) {
    if (http.lastStatus() == 0) {
        return {kWebSendFailure, http.lastFault()};
    }
    const std::string line = utf8::printablePrefix(http.lastFault());
    std::string message = kWebSendFailure;
    if (viaProxy && http.lastStatus() == 407) {
        message += std::string("\n") + kProxyRefusedSignIn;
    }
    return {message + "\n" + composed::fill(composed::kServerSaid, {line}), line};
}

}  // namespace

int WebGate::partLength(const Outgoing& outgoing) const {
    return partLengthAfter(reserve(outgoing));
}

// The gateways' forms take Windows-1251: what the code page lacks goes as "?".
Counts WebGate::count(const Outgoing& outgoing) const {
    return countsOf(cp1251::fromUtf8(outgoing.text), partLength(outgoing));
}

std::optional<std::string> WebGate::refusal(const Outgoing&) const {
    return net::refusalOf(post());
}

std::vector<Part> WebGate::parts(const Outgoing& outgoing) const {
    const int length = partLength(outgoing);
    const std::string text = cp1251::fromUtf8(outgoing.text);
    std::vector<Part> parts = webParts(text, length, partCount(text, length));
    // Kept as the user reads them; each goes out in the code page again, unchanged.
    for (Part& part : parts) {
        part.text = cp1251::toUtf8(part.text);
    }
    return parts;
}

void WebGate::send(const Outgoing& outgoing, std::span<const Part> parts, SendContext& context) {
    const net::HttpPost post = onWire(this->post(), context);
    const auto target = net::connectTarget(post);
    net::HttpClientHeaders headers;
    net::addExtraHeaderLines(headers);
    // A Stop while connecting sends nothing.
    net::HttpPoster http([&context] { return context.connection(); }, context.limits().http,
                         [&context] { return context.stopRequested(); });
    const Outgoing inCodePage = inCp1251(outgoing);
    for (const Part& part : parts) {
        if (context.stopRequested()) {
            return;
        }
        const Part wire{part.label, cp1251::fromUtf8(part.text), cp1251::fromUtf8(part.subject)};
        auto outcome =
            target
                ? http.post(*target, net::requestBytes(headers, post, formBody(inCodePage, wire)))
                : net::HttpExchange::Outcome::Failed;
        if (outcome == net::HttpExchange::Outcome::Failed && http.cut()) {
            // Stop or the close cut the wait for the gateway's answer.
            if (http.requestLeft()) {
                context.note(doubtNote(part.label));
            }
            return;
        }
        if (outcome == net::HttpExchange::Outcome::Failed) {
            context.failed(failureOf(http, !post.proxy.host.empty()));
            return;
        }
        context.sent(part);
    }
}

WebAccess webAccessOf(const Settings& s, const std::string& host) {
    return {host, {s.Proxy, s.Port, s.User, s.Pass}, s.Numeric};
}

GateSecrets webSecrets(const Settings& settings) {
    const net::HttpProxy proxy = webAccessOf(settings, {}).proxy;
    if (!net::signsIn(proxy)) {
        return {};
    }
    return {{kProxyPass}, {net::basicCredentials(proxy.user, proxy.password)}};
}

}  // namespace gates
