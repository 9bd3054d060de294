#include "net/logic/proxy_tunnel.h"

#include <algorithm>
#include <chrono>
#include <string_view>

#include "common/host_port.h"
#include "common/utf8.h"
#include "net/logic/base64.h"

namespace net {

namespace {

using Failure = TunnelResult::Failure;
using Clock = std::chrono::steady_clock;

// Larger header sections are no proxy's answer: memory stays bounded.
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

TunnelResult failed(Failure why, std::string detail = {}, int status = 0) {
    TunnelResult result;
    result.failure = why;
    result.status = status;
    result.detail = std::move(detail);
    return result;
}

Failure failureOf(NetError error) {
    switch (error) {
        case NetError::Timeout:
            return Failure::Timeout;
        case NetError::Closed:
            return Failure::Closed;
        case NetError::Aborted:
            return Failure::Aborted;
        default:
            return Failure::Link;
    }
}

// ASCII letters, digits and the marks of names and addresses alone: no blank,
// no line end, nothing the request line would carry otherwise.
bool isPlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '.' || c == '_' || c == ':';
    });
}

// The status of "HTTP/1.x NNN ...", or 0.
int statusOf(std::string_view line) {
    if (line.size() < 12 || !line.starts_with("HTTP/1.") || line[8] != ' ' ||
        (line.size() > 12 && line[12] != ' ')) {
        return 0;
    }
    int status = 0;
    for (char c : line.substr(9, 3)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        status = status * 10 + (c - '0');
    }
    return status >= 100 ? status : 0;
}

// Where the header section ends and how long its blank line is.
std::pair<std::size_t, std::size_t> headerEnd(std::string_view bytes) {
    auto crlf = bytes.find("\r\n\r\n");
    auto lf = bytes.find("\n\n");
    if (lf != std::string_view::npos && (crlf == std::string_view::npos || lf < crlf)) {
        return {lf, 2};
    }
    return {crlf, 4};
}

// One answer read whole: Reading until its header section has come.
struct Judged {
    bool whole = false;
    TunnelResult result;
};

Judged judge(std::string& bytes) {
    for (;;) {
        auto [end, blank] = headerEnd(bytes);
        if (end == std::string::npos) {
            if (bytes.size() > kMaxAnswerBytes) {
                return {true, failed(Failure::Broken, "the proxy's answer has no end")};
            }
            return {};
        }
        std::string_view section(bytes.data(), end);
        std::string_view line = section.substr(0, section.find('\n'));
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const std::string shown = utf8::printablePrefix(line);
        const int status = statusOf(line);
        if (status == 0) {
            return {true, failed(Failure::Broken, "not an HTTP answer: " + shown)};
        }
        const bool past = bytes.size() > end + blank;
        if (status < 200) {
            // An interim answer; the final one follows.
            bytes.erase(0, end + blank);
            continue;
        }
        if (status < 300) {
            if (past) {
                // The server's bytes would go to a socket that TLS replaces.
                return {true,
                        failed(Failure::Broken, "bytes past the proxy's answer: " + shown, status)};
            }
            TunnelResult open;
            open.status = status;
            open.detail = shown;
            return {true, open};
        }
        // Some proxies, tinyproxy among them, answer a wrong password with 401.
        const bool login = status == 407 || status == 401;
        return {true, failed(login ? Failure::LoginWanted : Failure::Refused, shown, status)};
    }
}

}  // namespace

std::optional<std::string> tunnelRequest(const std::string& lookupName, std::uint16_t port,
                                         const ProxyLogin& login) {
    if (!isPlainName(lookupName) || port == 0) {
        return std::nullopt;
    }
    const std::string authority = hostInUrl(lookupName) + ":" + std::to_string(port);
    auto parsed = parseHostPort(authority, 0);
    if (!parsed || parsed->host != lookupName || parsed->port != port) {
        return std::nullopt;
    }
    std::string request = "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n";
    if (!login.user.empty()) {
        request +=
            "Proxy-Authorization: Basic " + basicCredentials(login.user, login.password) + "\r\n";
    }
    return request + "\r\n";
}

TunnelResult openTunnel(ByteLink& link, const std::string& host, std::uint16_t port,
                        const ProxyLogin& login, const HttpLimits& limits) {
    if (login.user.find_first_of(std::string_view(":\r\n\0", 4)) != std::string::npos) {
        return failed(Failure::BadLogin);
    }
    auto request = tunnelRequest(link.lookupName(host), port, login);
    if (!request) {
        return failed(Failure::BadHost);
    }
    const auto deadline = Clock::now() + limits.connect;
    if (!link.writeAll(*request, limits.connect)) {
        return failed(failureOf(link.error()));
    }
    std::string bytes;
    for (;;) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return failed(Failure::Timeout);
        }
        if (!link.readSome(bytes, left)) {
            return failed(failureOf(link.error()));
        }
        if (Judged judged = judge(bytes); judged.whole) {
            return judged.result;
        }
    }
}

}  // namespace net
