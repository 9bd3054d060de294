#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/host_port.h"
#include "net/logic/http_fetch.h"
#include "settings/logic/settings.h"

// How the phone gate reaches the gateway app on the user's phone: its
// address and sign-in from the settings, the request bytes, and what the
// user is told when the phone cannot be reached or says no.
namespace gates {

// The settings of "Настройка телефона", as stored (Windows-1251).
struct PhoneAccess {
    std::string url;
    std::string user;
    std::string password;
    std::string caFile;
};

PhoneAccess phoneAccessOf(const Settings& settings);

// "http://host[:port][/path]" or "https://...": where requests go, and the
// path they are made under (no "/" at its end).
struct PhoneAddress {
    net::HttpTarget target;
    std::string basePath;
};

std::optional<PhoneAddress> phoneAddressOf(const PhoneAccess& access);

// Why the settings cannot be used (no address, a bad one, a user name that
// Basic authorization cannot carry), or nothing.
std::optional<std::string> phoneAccessRefusal(const PhoneAccess& access);

// The Basic authorization value of the phone's user and password, in UTF-8.
std::string phoneCredentials(const PhoneAccess& access);

// One HTTP/1.1 request to the phone; pathAndQuery follows the base path.
// Authorized unless told otherwise; a body is sent as JSON.
std::string phoneRequest(const PhoneAddress& address, const PhoneAccess& access,
                         std::string_view method, std::string_view pathAndQuery,
                         std::string_view body = {}, bool authorized = true);

// The Russian words for an exchange that brought no answer.
std::string noAnswerText(const net::HttpResult& result, const PhoneAccess& access);
// The Russian words for an answer with an error status: its "message", if
// any, cleaned of what is not printable and cut to 200 characters.
std::string errorAnswerText(const net::HttpResult& result);

}  // namespace gates
