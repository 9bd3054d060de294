#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/host_port.h"

namespace net {

// The HTTP client's header values, kept for the whole run. The web gates add
// their two extra lines to them once, at the first web send.
struct HttpClientHeaders {
    std::string accept =
        "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/vnd.ms-excel, "
        "application/msword, */*";
    std::string contentTypePost = "application/x-www-form-urlencoded";
    std::string agent = " Mozilla/4.0 (compatible; MSIE 6.0; Windows 98; Win 9x 4.90)";
};

// Appends "Accept-Language" to accept and "Accept-Encoding" to
// contentTypePost, each only when it is not there yet.
void addExtraHeaderLines(HttpClientHeaders& headers);

// The proxy as the proxy dialog holds it; an empty host means no proxy.
struct HttpProxy {
    std::string host;  // host or host:port
    std::string port;
    std::string user;
    std::string password;
};

// A proxy is set that is signed in to ("Proxy-Authorization").
inline bool signsIn(const HttpProxy& proxy) {
    return !proxy.host.empty() && !proxy.user.empty();
}

// One form post: the gateway (host or host:port, port 80 by default), the
// path on it, and the proxy to go through.
struct HttpPost {
    std::string gateway;
    std::string path;
    HttpProxy proxy;
};

inline constexpr std::uint16_t kHttpPort = 80;

// A Russian text saying why the post must not be made (a gateway that names
// no host and port, a host or the proxy user name that would break the
// request's lines), or nothing.
std::optional<std::string> refusalOf(const HttpPost& post);

// Where the client connects: the proxy when one is set (the port of a
// host:port proxy text wins over the port box), else the gateway. Empty when
// the text names no host and port that could be connected to.
std::optional<HostPort> connectTarget(const HttpPost& post);

// The request bytes of one post, body included.
std::string requestBytes(const HttpClientHeaders& headers, const HttpPost& post,
                         std::string_view body);

}  // namespace net
