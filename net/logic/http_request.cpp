#include "net/logic/http_request.h"

#include "common/tr_mark.h"

#include <charconv>

#include "net/logic/base64.h"

namespace net {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kAcceptLanguage = "Accept-Language: ie-ee,ru;q=0.5";
constexpr std::string_view kAcceptEncoding = "Accept-Encoding: gzip, deflate";

// Adds a whole header line to the value of another header. The search makes repeated calls
// harmless: a line already there is not added again.
void appendLineOnce(std::string& value, std::string_view line) {
    if (value.find(line) == std::string::npos) {
        value.append(kCrLf).append(line);
    }
}

bool breaksALine(std::string_view text) {
    // The length is given because a plain literal would end at its zero character and leave that
    // one out of the search.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// 0 when the text is no port: nothing can be connected to then.
std::uint16_t portOf(std::string_view text) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "8080" gives 8080, while "80a", "70000" and an empty text
    // give 0.
    bool whole = !text.empty() && ec == std::errc() && end == text.data() + text.size();
    return whole && value <= 65535 ? static_cast<std::uint16_t>(value) : 0;
}

// The gateway as an absolute address and the Host header name it: its port
// only when not 80.
std::string authorityOf(const HostPort& gateway) {
    std::string host = hostInUrl(gateway.host);
    if (gateway.port != kHttpPort) {
        host += ":" + std::to_string(gateway.port);
    }
    return host;
}

// A text that parses as no host keeps its words in the request as written.
HostPort gatewayOf(const HttpPost& post) {
    return parseHostPort(post.gateway, kHttpPort).value_or(HostPort{post.gateway, kHttpPort});
}

}  // namespace

void addExtraHeaderLines(HttpClientHeaders& headers) {
    appendLineOnce(headers.accept, kAcceptLanguage);
    appendLineOnce(headers.contentTypePost, kAcceptEncoding);
}

std::optional<std::string> refusalOf(const HttpPost& post) {
    // Tested before the parsing, so that a line break or zero character gets its own message and
    // not the general one about the address form.
    if (breaksALine(post.gateway)) {
        return PARLINO_TR_NOOP(
            "Messages",
            "Адрес шлюза содержит недопустимые символы (перевод строки или нулевой символ)");
    }
    if (!parseHostPort(post.gateway, kHttpPort)) {
        return PARLINO_TR_NOOP(
            "Messages",
            "Адрес шлюза должен быть именем узла, адресом IPv4 или адресом IPv6 в квадратных "
            "скобках, после двоеточия может стоять порт от 1 до 65535");
    }
    if (breaksALine(post.proxy.host)) {
        return PARLINO_TR_NOOP(
            "Messages",
            "Адрес прокси-сервера содержит недопустимые символы (перевод строки или нулевой "
            "символ)");
    }
    if (breaksALine(post.proxy.user)) {
        return PARLINO_TR_NOOP(
            "Messages",
            "Имя пользователя прокси содержит недопустимые символы (перевод строки или нулевой "
            "символ)");
    }
    // Basic credentials are user and password joined by a colon and split at the first one, so a
    // colon in the name would move its rest into the password.
    if (post.proxy.user.find(':') != std::string::npos) {
        return PARLINO_TR_NOOP("Messages", "Имя пользователя прокси не может содержать двоеточие");
    }
    return std::nullopt;
}

std::optional<HostPort> connectTarget(const HttpPost& post) {
    auto target = post.proxy.host.empty() ? parseHostPort(post.gateway, kHttpPort)
                                          : parseHostPort(post.proxy.host, portOf(post.proxy.port));
    // A proxy port that is no number from 1 to 65535 comes out of portOf() as 0, and a target left
    // with port 0 is given up here.
    if (!target || target->port == 0) {
        return std::nullopt;
    }
    return target;
}

std::string requestBytes(const HttpClientHeaders& headers, const HttpPost& post,
                         std::string_view body) {
    HostPort gateway = gatewayOf(post);
    bool viaProxy = !post.proxy.host.empty();
    std::string target = viaProxy ? "http://" + authorityOf(gateway) + post.path : post.path;

    std::string r;
    r.reserve(512 + body.size());
    r.append("POST ").append(target).append(" HTTP/1.0").append(kCrLf);
    r.append("Accept: ").append(headers.accept).append(kCrLf);
    r.append("Content-Type: ").append(headers.contentTypePost).append(kCrLf);
    r.append("User-Agent: ").append(headers.agent).append(kCrLf);
    r.append("Host: ").append(authorityOf(gateway)).append(kCrLf);
    r.append("Pragma: no-cache").append(kCrLf);
    r.append("Content-Length: ").append(std::to_string(body.size())).append(kCrLf);
    if (signsIn(post.proxy)) {
        r.append("Proxy-Authorization: Basic ")
            .append(basicCredentials(post.proxy.user, post.proxy.password))
            .append(kCrLf);
    }
    r.append(kCrLf).append(body);
    return r;
}

}  // namespace net
