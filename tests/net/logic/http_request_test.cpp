/*
 * Pins the bytes of an HTTP/1.0 form POST, sent straight to a gateway or through a proxy. A set of
 * client headers is filled once by addExtraHeaderLines, then requestBytes joins it with the post's
 * gateway, path and proxy and the body. Further tests cover where the connection goes, which is
 * the proxy if one is set, and which hosts and user names are turned down before a request is
 * made. Each test builds its own headers and posts, so none depends on another.
 */
#include "net/logic/http_request.h"

#include <gtest/gtest.h>

using namespace net;

namespace {

// Compared byte for byte, so the order of the lines and the two blanks after "User-Agent:" count
// too.
const std::string kHeaders =
    "Accept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/vnd.ms-excel, "
    "application/msword, */*\r\n"
    "Accept-Language: ie-ee,ru;q=0.5\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\n"
    "Accept-Encoding: gzip, deflate\r\n"
    "User-Agent:  Mozilla/4.0 (compatible; MSIE 6.0; Windows 98; Win 9x 4.90)\r\n";

// A fresh set for each request, filled once, as a real run would have it.
HttpClientHeaders runHeaders() {
    HttpClientHeaders headers;
    addExtraHeaderLines(headers);
    return headers;
}

TEST(HttpRequest, BytesOnTheWireDirectAndThroughAProxy) {
    struct Case {
        const char* name;
        HttpPost post;
        std::string head;  // everything before the Content-Length line
        std::string auth;  // the Proxy-Authorization line or nothing
    };
    const std::string path = "/cgi-bin/sms.pl";
    // With a proxy host the request line carries the whole URL; without one it has just the path,
    // even if a proxy port and user are set. The Proxy-Authorization line needs both a proxy host
    // and a user: a password alone adds nothing, while an empty password still gives "bob:" in
    // Base64, Ym9iOg==.
    const Case cases[] = {
        {"no proxy", {"gw.example", path, {}}, "POST /cgi-bin/sms.pl HTTP/1.0\r\n", ""},
        {"no proxy, a user name set",
         {"gw.example", path, {"", "3128", "bob", "pw"}},
         "POST /cgi-bin/sms.pl HTTP/1.0\r\n",
         ""},
        {"gateway with a port, direct",
         {"gw.example:8080", path, {}},
         "POST /cgi-bin/sms.pl HTTP/1.0\r\n",
         ""},
        {"proxy, no user",
         {"gw.example", path, {"proxy.lan", "3128", "", "pw"}},
         "POST http://gw.example/cgi-bin/sms.pl HTTP/1.0\r\n",
         ""},
        {"proxy, user, empty password",
         {"gw.example", path, {"proxy.lan", "3128", "bob", ""}},
         "POST http://gw.example/cgi-bin/sms.pl HTTP/1.0\r\n",
         "Proxy-Authorization: Basic Ym9iOg==\r\n"},
        {"host:port proxy text, user and password",
         {"gw.example", path, {"proxy.lan:8888", "3128", "bob", "secret"}},
         "POST http://gw.example/cgi-bin/sms.pl HTTP/1.0\r\n",
         "Proxy-Authorization: Basic Ym9iOnNlY3JldA==\r\n"},
        {"proxy to a gateway on another port",
         {"127.0.0.1:8080", path, {"proxy.lan", "3128", "", ""}},
         "POST http://127.0.0.1:8080/cgi-bin/sms.pl HTTP/1.0\r\n",
         ""},
        {"proxy to a gateway on port 80 written out",
         {"gw.example:80", path, {"proxy.lan", "3128", "", ""}},
         "POST http://gw.example/cgi-bin/sms.pl HTTP/1.0\r\n",
         ""},
    };
    // Nine, five, nine and seven bytes for the fields plus three '&' make 33, the Content-Length
    // written into the expected text below. Change the body and that number must change too.
    const std::string body = "to_addr=1&dcs=0&new_body=&len=160";
    for (const auto& c : cases) {
        // The port only when it is not 80.
        std::string host = c.post.gateway.ends_with(":80")
                               ? c.post.gateway.substr(0, c.post.gateway.size() - 3)
                               : c.post.gateway;
        std::string expected = c.head + kHeaders + "Host: " + host +
                               "\r\nPragma: no-cache\r\nContent-Length: 33\r\n" + c.auth + "\r\n" +
                               body;
        EXPECT_EQ(requestBytes(runHeaders(), c.post, body), expected) << c.name;
    }
}

TEST(HttpRequest, AnIpv6GatewayIsBracketedInTheHostLineAndTheProxiedTarget) {
    struct Case {
        HttpPost post;
        std::string requestLine;
    };
    // The brackets keep the colons of the address apart from the one before the port:
    // "[::1]:43081" is address ::1, port 43081. In the last case the proxy is an IPv6 address too,
    // and its port comes from the host text as the port box is empty.
    const Case cases[] = {
        {{"[::1]", "/p", {}}, "POST /p HTTP/1.0\r\n"},
        {{"[::1]:43081", "/p", {}}, "POST /p HTTP/1.0\r\n"},
        {{"[::1]", "/p", {"proxy.lan", "3128", "", ""}}, "POST http://[::1]/p HTTP/1.0\r\n"},
        {{"[::1]:43081", "/p", {"[::1]:3128", "", "", ""}},
         "POST http://[::1]:43081/p HTTP/1.0\r\n"},
    };
    for (const auto& c : cases) {
        const std::string request = requestBytes(runHeaders(), c.post, "");
        EXPECT_TRUE(request.starts_with(c.requestLine)) << request;
        // The CR LF on both sides makes this match a whole header line, so a Host value with
        // something missing or added does not pass.
        EXPECT_NE(request.find("\r\nHost: " + c.post.gateway + "\r\n"), std::string::npos)
            << request;
    }
}

// Calling addExtraHeaderLines again on the same headers must change nothing, or a run that sends
// several requests would grow its headers with each one.
TEST(HttpRequest, ExtraHeaderLinesAreAddedOncePerRun) {
    HttpClientHeaders headers;
    addExtraHeaderLines(headers);
    HttpClientHeaders once = headers;
    addExtraHeaderLines(headers);
    addExtraHeaderLines(headers);
    EXPECT_EQ(headers.accept, once.accept);
    EXPECT_EQ(headers.contentTypePost, once.contentTypePost);
    std::string request = requestBytes(headers, {"gw", "/p", {}}, "");
    // A second copy of the line would make rfind land further on than find.
    EXPECT_EQ(request.find("Accept-Language"), request.rfind("Accept-Language"));
    EXPECT_EQ(request.find("Accept-Encoding"), request.rfind("Accept-Encoding"));
}

TEST(HttpRequest, ConnectsToTheProxyWhenOneIsSetAndItsOwnPortWins) {
    struct Case {
        HttpPost post;
        std::optional<HostPort> target;
    };
    // Expected targets are host and port apart. The port defaults to 80 for a gateway but has no
    // default for a proxy: an empty port box gives no target. A port in the proxy's text beats the
    // box, so "proxy.lan:8888" with "3128" goes to 8888. Text that is no number, 70000, which does
    // not fit 16 bits, and a colon with nothing after it all give none.
    const Case cases[] = {
        {{"gw.example", "/p", {}}, HostPort{"gw.example", 80}},
        {{"gw.example:8080", "/p", {}}, HostPort{"gw.example", 8080}},
        {{"gw.example", "/p", {"proxy.lan", "3128", "", ""}}, HostPort{"proxy.lan", 3128}},
        {{"gw.example", "/p", {"proxy.lan:8888", "3128", "", ""}}, HostPort{"proxy.lan", 8888}},
        {{"gw.example", "/p", {"proxy.lan", "", "", ""}}, std::nullopt},
        {{"gw.example", "/p", {"proxy.lan", "port", "", ""}}, std::nullopt},
        {{"gw.example", "/p", {"proxy.lan", "70000", "", ""}}, std::nullopt},
        {{"gw.example:", "/p", {}}, std::nullopt},
        {{"", "/p", {}}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(connectTarget(c.post), c.target) << c.post.gateway << " " << c.post.proxy.host;
    }
}

TEST(HttpRequest, HostsThatAreNoHostsAndUserNamesThatWouldBreakALineAreRefused) {
    // Built with its length, since the NUL inside would otherwise cut it to "a".
    const std::string nul("a\0b", 3);
    // Host and user name end up in header lines, so a CR, LF or NUL in them is refused. A colon in
    // the user is refused as well, because Basic joins user and password with one and the reader
    // splits at the first: "bob:x" would arrive as user "bob". The gateway is checked with a proxy
    // set too, although the connection then goes elsewhere.
    const HttpPost refused[] = {
        {"gw\r\nX-Evil: 1", "/p", {}},
        {"gw" + nul, "/p", {}},
        {"gw", "/p", {"proxy\n", "3128", "", ""}},
        {"gw", "/p", {"proxy" + nul, "3128", "", ""}},
        {"gw", "/p", {"proxy", "3128", "bob\r", ""}},
        {"gw", "/p", {"proxy", "3128", "bo" + nul, ""}},
        {"gw", "/p", {"proxy", "3128", "bob:x", ""}},
        {"127.0.0.1:99999", "/p", {}},
        {"127.0.0.1:99999", "/p", {"proxy", "3128", "", ""}},
        {"sms gw/x y", "/p", {"proxy", "3128", "", ""}},
        {"gw/cgi-bin", "/p", {}},
        {"::1", "/p", {"proxy", "3128", "", ""}},
        {"", "/p", {"proxy", "3128", "", ""}},
    };
    for (const auto& post : refused) {
        auto refusal = refusalOf(post);
        // An ASSERT, because the next line reads through the refusal and must not do so when there
        // is none.
        ASSERT_TRUE(refusal) << post.gateway << post.proxy.host << post.proxy.user;
        EXPECT_FALSE(refusal->empty());
    }
    // A password is only ever Base64: any byte is fine.
    EXPECT_EQ(refusalOf({"gw", "/p", {"proxy", "3128", "bob", "p:\r\n\xff"}}), std::nullopt);
}

}  // namespace
