/*
 * Carries one provider request over a link and puts a failed exchange into words for the user. A
 * request goes straight to its target when no proxy host is set, else through a tunnel to that
 * same target. The failure kind in the result then picks the text. For an exchange that broke
 * midway, the text also depends on whether an SMS was being sent and whether its request had been
 * written, so that nobody repeats a message that may already have left.
 */
#include "gates/logic/provider_link.h"

#include "common/composed.h"
#include "gates/logic/web_gate.h"
#include "net/logic/tls_problem.h"

namespace gates {

net::HttpResult providerFetch(net::ByteLink& link, const ProviderRequest& request,
                              const net::HttpProxy& proxy, const net::HttpLimits& limits,
                              const std::function<bool()>& stopped) {
    if (proxy.host.empty()) {
        return net::fetch(link, request.target, request.bytes, limits, stopped);
    }
    const auto route = net::proxyRoute(proxy);
    // Proxy settings that give no route end as Unreachable before the link is used; there is no
    // fallback to a direct connection.
    if (!route) {
        net::HttpResult unreachable;
        unreachable.failure = net::HttpResult::Failure::Unreachable;
        return unreachable;
    }
    // The proxy sees neither the request nor its answer, plain HTTP included.
    return net::fetchThroughProxy(link, *route, request.target, request.bytes, limits, stopped);
}

std::string providerNoAnswerText(const net::HttpResult& result, bool sending) {
    using Failure = net::HttpResult::Failure;
    switch (result.failure) {
        case Failure::Unreachable:
            return PARLINO_TR_NOOP("Messages",
                                   "Сервер провайдера недоступен: проверьте адрес и соединение");
        case Failure::ConnectTimeout:
            return PARLINO_TR_NOOP("Messages",
                                   "Сервер провайдера не отвечает: время ожидания соединения "
                                   "истекло");
        case Failure::Tls:
            return composed::fill(
                composed::kDetail,
                {PARLINO_TR_NOOP("Messages",
                                 "Не удалось установить защищённое соединение с провайдером"),
                 result.detail});
        case Failure::Certificate:
            return composed::fill(
                composed::kDetail,
                {PARLINO_TR_NOOP("Messages", "Сертификат сервера провайдера не прошёл проверку"),
                 net::certificateReason(result.certificate, result.detail)});
        case Failure::CaFile:
            return PARLINO_TR_NOOP("Messages",
                                   "В файле доверенных сертификатов нет ни одного сертификата");
        case Failure::Proxy:
            // A proxy that wants a sign-in gets its own text, since the remedy lies in the proxy
            // settings; other tunnel failures carry the proxy's detail.
            if (result.tunnel == net::TunnelResult::Failure::LoginWanted) {
                return kProxyRefusedSignIn;
            }
            return composed::fill(
                composed::kDetail,
                {PARLINO_TR_NOOP("Messages",
                                 "Прокси-сервер не открыл соединение с сервером провайдера"),
                 result.detail});
        case Failure::AnswerTimeout:
        case Failure::Broken:
        case Failure::Link:
            // A query that sends nothing can simply be asked again, so its text says nothing about
            // an SMS.
            if (!sending) {
                return PARLINO_TR_NOOP("Messages", "Провайдер не дал полного ответа вовремя");
            }
            // Once the request was written the provider may have acted on it, so the text must not
            // claim that the SMS was not sent. An unwritten one falls through to the last text,
            // which does.
            if (result.written) {
                return PARLINO_TR_NOOP("Messages",
                                       "Провайдер не дал полного ответа вовремя; SMS могло уйти: "
                                       "проверьте отчёт провайдера, прежде чем отправлять его "
                                       "снова");
            }
            break;
        case Failure::NotWritten:
        case Failure::None:
            break;
    }
    return PARLINO_TR_NOOP("Messages", "Соединение с провайдером прервано; SMS не отправлено");
}

}  // namespace gates
