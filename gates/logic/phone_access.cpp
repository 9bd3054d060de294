/*
 * Turns the stored phone settings into a server address and the bytes of an HTTP/1.1 request, and
 * a failed exchange into Russian words for the user. The settings stay in Windows-1251 until the
 * credentials or the certificate path need UTF-8. Parsing the address is also the check of it: the
 * refusal runs the same parser, and the request builder writes the host and base path as they are,
 * relying on the characters the parser let through.
 */
#include "gates/logic/phone_access.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/composed.h"
#include "common/cp1251.h"
#include "common/trimmed.h"
#include "common/utf8.h"
#include "gates/logic/phone_settings.h"
#include "net/logic/base64.h"
#include "net/logic/tls_problem.h"

namespace gates {

namespace {

constexpr std::string_view kCrLf = "\r\n";

bool isHostCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '.';
}

// What RFC 3986 allows in a path, percent-escapes included.
bool isPathCharacter(char c) {
    // Blanks, control characters, "?" and "#" are not in the set, so an address with a query or a
    // fragment is refused and a line break cannot get into the request line.
    return isHostCharacter(c) ||
           std::string_view("_~!$&'()*+,;=:@%/").find(c) != std::string_view::npos;
}

bool validHost(const std::string& host) {
    if (host.find(':') != std::string::npos) {
        // An IPv6 address, given in brackets.
        return host.find_first_not_of("0123456789abcdefABCDEF:.") == std::string::npos;
    }
    return !host.empty() && std::all_of(host.begin(), host.end(), isHostCharacter);
}

// "host" or "host:port" as the Host header names the server.
std::string hostHeader(const PhoneAddress& address) {
    const HostPort& server = address.target.server;
    // The brackets keep the address's own colons apart from the port's: "::1" with port 8080
    // becomes "[::1]:8080".
    std::string host =
        server.host.find(':') == std::string::npos ? server.host : "[" + server.host + "]";
    // The scheme's usual port is left out: 443 with TLS gives the bare host, while 443 without TLS
    // is written.
    if (server.port != (address.target.tls ? 443 : 80)) {
        host += ":" + std::to_string(server.port);
    }
    return host;
}

}  // namespace

PhoneAccess phoneAccessOf(const Settings& s) {
    // The values are matched to the fields of PhoneAccess by position, so the order here must
    // follow the struct.
    return {ownText(s, phone_settings::kUrl), ownText(s, phone_settings::kUser),
            ownText(s, phone_settings::kPass), ownText(s, phone_settings::kCaFile)};
}

std::optional<PhoneAddress> phoneAddressOf(const PhoneAccess& access) {
    std::string_view url = trimmed(access.url);
    PhoneAddress address;
    if (cp1251::startsWithIgnoringCase(url, "https://")) {
        address.target.tls = true;
        url.remove_prefix(8);
    } else if (cp1251::startsWithIgnoringCase(url, "http://")) {
        url.remove_prefix(7);
    } else {
        return std::nullopt;
    }
    std::size_t slash = url.find('/');
    std::string_view authority = url.substr(0, slash);
    std::string_view path = slash == std::string_view::npos ? "" : url.substr(slash);
    // "@" before the first slash would mean a sign-in inside the address; the user and password
    // have settings of their own. In the path the same character is allowed.
    if (authority.find('@') != std::string_view::npos ||
        !std::all_of(path.begin(), path.end(), isPathCharacter)) {
        return std::nullopt;
    }
    auto server = parseHostPort(authority, address.target.tls ? 443 : 80);
    if (!server || !validHost(server->host)) {
        return std::nullopt;
    }
    // Request paths bring their own leading slash, so "/api/" is kept as "/api" and a lone "/" as
    // nothing; otherwise the two would meet as "//".
    while (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    address.target.server = std::move(*server);
    address.target.caFile = cp1251::toUtf8(access.caFile);
    address.basePath = path;
    return address;
}

std::optional<std::string> phoneAccessRefusal(const PhoneAccess& access) {
    // A blank address is tested before parsing, since the parser would refuse it too and the user
    // would read about a wrong form instead of a missing address.
    if (trimmed(access.url).empty()) {
        return PARLINO_TR_NOOP("Messages",
                               "Не указан адрес телефона. Укажите его в окне «Настройка телефона» "
                               "(кнопка «настройка телефона» в настройках)");
    }
    if (!phoneAddressOf(access)) {
        return PARLINO_TR_NOOP("Messages",
                               "Адрес телефона должен иметь вид http://адрес:порт или "
                               "https://адрес:порт (например, http://192.168.1.2:8080)");
    }
    // Basic authorization joins user and password with a colon and is split at the first one, so a
    // colon in the user name would push its tail into the password. The password may contain
    // colons.
    if (access.user.find(':') != std::string::npos) {
        return PARLINO_TR_NOOP("Messages",
                               "Имя пользователя телефона не может содержать двоеточие");
    }
    return std::nullopt;
}

std::string phoneCredentials(const PhoneAccess& access) {
    return net::basicCredentials(cp1251::toUtf8(access.user), cp1251::toUtf8(access.password));
}

std::string phoneRequest(const PhoneAddress& address, const PhoneAccess& access,
                         std::string_view method, std::string_view pathAndQuery,
                         std::string_view body, bool authorized) {
    std::string r;
    // 256 is an estimate for the request line and headers; a longer request still fits, at the
    // price of another allocation.
    r.reserve(256 + body.size());
    r.append(method).append(" ").append(address.basePath).append(pathAndQuery);
    r.append(" HTTP/1.1").append(kCrLf);
    r.append("Host: ").append(hostHeader(address)).append(kCrLf);
    if (authorized) {
        r.append("Authorization: Basic ").append(phoneCredentials(access)).append(kCrLf);
    }
    // Content-Length counts bytes, so body must already be in its final encoding. Without a body
    // both headers are left out.
    if (!body.empty()) {
        r.append("Content-Type: application/json").append(kCrLf);
        r.append("Content-Length: ").append(std::to_string(body.size())).append(kCrLf);
    }
    // Asks the phone to close the connection after its answer, so each request needs a connection
    // of its own.
    r.append("Connection: close").append(kCrLf);
    // The first line break makes the empty line that ends the headers; it is needed without a body
    // too.
    r.append(kCrLf).append(body);
    return r;
}

std::string noAnswerText(const net::HttpResult& result, const PhoneAccess& access) {
    using Failure = net::HttpResult::Failure;
    switch (result.failure) {
        case Failure::Unreachable:
            return PARLINO_TR_NOOP("Messages",
                                   "Телефон недоступен: проверьте адрес, что компьютер и телефон "
                                   "в одной сети и что сервер приложения на телефоне включён");
        case Failure::ConnectTimeout:
            return PARLINO_TR_NOOP("Messages",
                                   "Телефон не отвечает: время ожидания соединения истекло");
        case Failure::Tls: {
            std::string text = PARLINO_TR_NOOP(
                "Messages", "Не удалось установить защищённое соединение с телефоном");
            return result.detail.empty() ? text
                                         : composed::fill(composed::kDetail, {text, result.detail});
        }
        case Failure::Certificate:
            return composed::fill(
                composed::kDetail,
                {PARLINO_TR_NOOP("Messages", "Сертификат телефона не прошёл проверку"),
                 net::certificateReason(result.certificate, result.detail)});
        case Failure::CaFile:
            return composed::fill(
                composed::kDetail,
                {PARLINO_TR_NOOP("Messages",
                                 "В файле доверенных сертификатов нет ни одного сертификата"),
                 cp1251::toUtf8(access.caFile)});
        // In this case and the next the phone may already have acted on the request, so the words
        // warn against sending again at once. Polling for a state has its own words for both.
        case Failure::AnswerTimeout:
            return PARLINO_TR_NOOP("Messages",
                                   "Телефон не ответил вовремя; сообщение могло уйти, проверьте "
                                   "телефон, прежде чем отправлять его снова");
        case Failure::Broken:
            return PARLINO_TR_NOOP(
                "Messages",
                "Телефон прислал неполный или непонятный ответ; сообщение "
                "могло уйти, проверьте телефон, прежде чем отправлять его снова");
        case Failure::NotWritten:
        case Failure::Link:
        case Failure::Proxy:
        case Failure::None:
            break;
    }
    return PARLINO_TR_NOOP("Messages", "Соединение с телефоном прервано");
}

std::string errorAnswerText(const net::HttpResult& result) {
    // Decided by the status alone, before the body is read, so a message from the phone is not
    // shown for these two.
    if (result.status == 401 || result.status == 403) {
        return PARLINO_TR_NOOP("Messages",
                               "Телефон не принял имя пользователя или пароль: проверьте их в "
                               "окне «Настройка телефона»");
    }
    std::string text = composed::fill(composed::kPhoneError, {std::to_string(result.status)});
    // With false as the last argument a body that is not JSON raises no exception; the result is
    // then no object, and the text keeps just the status number.
    auto answer = nlohmann::json::parse(result.body, nullptr, false);
    if (answer.is_object() && answer.contains("message") && answer["message"].is_string()) {
        std::string message = utf8::printablePrefix(answer["message"].get<std::string>());
        // Nothing printable may be left of the message, and the status then stands alone.
        if (!message.empty()) {
            text = composed::fill(composed::kDetail, {text, message});
        }
    }
    return text;
}

}  // namespace gates
