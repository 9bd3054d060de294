#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/logic/reg_key.h"
#include "servers/test_certificates.h"

// Settings that send through one gate signing in with the password given as
// stored ("Pass", "SmtpPass", "PhonePass"), to the server at host:port.
namespace password_settings {

using Maker = std::function<RegKey(const RegKey::Value& password)>;

inline RegKey viaProxy(const std::string& proxy, const RegKey::Value& password) {
    RegKey key;
    key.set("Gate", std::uint32_t{2});
    key.set("OrbisHost", std::string("gw.example.org"));
    key.set("Proxy", proxy.substr(0, proxy.find(':')));
    key.set("Port", proxy.substr(proxy.find(':') + 1));
    key.set("User", std::string("relay"));
    key.set("Pass", password);
    return key;
}

// STARTTLS, the test authority trusted.
inline RegKey viaSmtp(const std::string& server, const RegKey::Value& password) {
    RegKey key;
    key.set("Gate", std::uint32_t{0});
    key.set("EMail", std::string("ivan@example.org"));
    key.set("SMTP", server);
    key.set("Provide", std::string("UMC"));
    key.set("SmtpSecurity", std::uint32_t{1});
    key.set("SmtpUser", std::string("me"));
    key.set("SmtpPass", password);
    key.set("SmtpCaFile", TestCertificates::get().caFile());
    return key;
}

inline RegKey viaPhone(const std::string& phone, const RegKey::Value& password) {
    RegKey key;
    key.set("Gate", std::uint32_t{3});
    key.set("PhoneUrl", "http://" + phone);
    key.set("PhonePass", password);
    return key;
}

// An HTTP answer that a proxy or a phone refuses with.
inline std::string httpAnswer(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// A blob no key opens.
inline RegKey::Value unopenable() {
    return RegKey::Binary{std::string(60, '\x17')};
}

}  // namespace password_settings
