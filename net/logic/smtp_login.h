#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/logic/smtp_reply.h"

// What a mail server is asked for before the first part: encryption and
// sign-in, and the plain HELO greeting when neither is wanted.
namespace smtp {

// The stored "SmtpSecurity": its value is the dialog's item index.
enum class Security : std::uint8_t { None = 0, StartTls = 1, Tls = 2 };

// The port of a server named without one.
std::uint16_t defaultPort(Security security);

// What an EHLO reply offers, from its lines after the first.
struct Extensions {
    bool startTls = false;
    bool authPlain = false;
    bool authLogin = false;
    bool eightBitMime = false;
};
Extensions parseEhlo(const Reply& reply);

// The steps between the greeting and the first part. TLS from the first
// byte comes with the connection itself; a password only ever goes once TLS
// is up, so without TLS there is no Auth step.
enum class Opening { Helo, Ehlo, StartTls, Auth };
std::vector<Opening> openingSteps(Security security, bool signIn);

// The name given after "HELO" and "EHLO": the local host name where it is a
// dotted domain name, otherwise the address literal of this end of the
// connection (the loopback one where it is not known), as servers that check
// the greeting refuse a bare "desk".
std::string ehloName(std::string_view localHostName, std::string_view localAddress = {});

// The initial response of "AUTH PLAIN", in Base64.
std::string authPlainResponse(std::string_view user, std::string_view password);
// "AUTH PLAIN" with its initial response, ready for the wire.
std::string authPlain(std::string_view user, std::string_view password);
// One line of the "AUTH LOGIN" exchange: the bytes in Base64, then CR LF.
std::string authLoginLine(std::string_view bytes);

// A reply's code and text as one line fit to show: anything but printable
// ASCII becomes "?", and the text is cut at a sane length.
std::string replyText(const Reply& reply);

// Why a sign-in may not be tried, or nothing when it may.
std::optional<std::string> signInRefusal(Security security, std::string_view user);

}  // namespace smtp

namespace net {

// How to reach a mail server, as the settings hold it (Windows-1251):
// encryption, the port, and the sign-in when user is not empty.
struct SmtpLogin {
    smtp::Security security = smtp::Security::None;
    std::string port;  // empty: the security's usual port
    std::string user;
    std::string password;
    std::string caFile;  // trusted authorities beside the system's; empty for none
};

// What signing in under the login writes that must stay secret, as written:
// the "AUTH PLAIN" response and the "AUTH LOGIN" password line, in Base64;
// nothing without a user, as no sign-in is made then.
std::vector<std::string> signInSecrets(const SmtpLogin& login);

}  // namespace net
