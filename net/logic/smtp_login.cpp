#include "net/logic/smtp_login.h"

#include "common/tr_mark.h"

#include <algorithm>

#include "common/cp1251.h"
#include "net/logic/base64.h"

namespace smtp {

namespace {

constexpr std::size_t kMaxShownText = 300;

// Protocol words are ASCII: no locale may fold them otherwise.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Splits at runs of blanks and tabs, so no word is ever empty; a blank line gives an empty list,
// which parseEhlo has to skip.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        if (i > start) {
            out.emplace_back(line.substr(start, i - start));
        }
    }
    return out;
}

bool isDomainName(std::string_view name) {
    if (name.empty() || name.size() > 253 || name.front() == '.' || name.back() == '.' ||
        name.front() == '-' || name.find('.') == std::string_view::npos ||
        name.find("..") != std::string_view::npos) {
        return false;
    }
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return isAsciiLetterOrDigit(c) || c == '-' || c == '.'; });
}

}  // namespace

std::uint16_t defaultPort(Security security) {
    switch (security) {
        case Security::StartTls:
            return 587;
        case Security::Tls:
            return 465;
        default:
            return 25;
    }
}

Extensions parseEhlo(const Reply& reply) {
    Extensions out;
    // The first line is the server's greeting, not an extension.
    for (std::size_t i = 1; i < reply.lines.size(); ++i) {
        auto keyword = words(upper(reply.lines[i]));
        if (keyword.empty()) {
            continue;
        }
        if (keyword[0] == "STARTTLS") {
            out.startTls = true;
        } else if (keyword[0] == "8BITMIME") {
            out.eightBitMime = true;
        } else if (keyword[0] == "AUTH" || keyword[0].starts_with("AUTH=")) {
            // "AUTH=LOGIN PLAIN" is the form some older servers still announce.
            keyword[0].erase(0, 5);
            for (const auto& mechanism : keyword) {
                out.authPlain = out.authPlain || mechanism == "PLAIN";
                out.authLogin = out.authLogin || mechanism == "LOGIN";
            }
        }
    }
    return out;
}

std::vector<Opening> openingSteps(Security security, bool signIn) {
    switch (security) {
        case Security::None:
            return {signIn ? Opening::Ehlo : Opening::Helo};
        case Security::StartTls:
            // The second EHLO is needed because SmtpSession::startTls forgets the offers made
            // before TLS, and the Auth step picks its mechanism from them.
            return signIn
                       ? std::vector{Opening::Ehlo, Opening::StartTls, Opening::Ehlo, Opening::Auth}
                       : std::vector{Opening::Ehlo, Opening::StartTls, Opening::Ehlo};
        case Security::Tls:
            return signIn ? std::vector{Opening::Ehlo, Opening::Auth} : std::vector{Opening::Ehlo};
    }
    // Reached only by a value outside the enumeration, which a cast from a stored number could
    // give.
    return {Opening::Helo};
}

std::string ehloName(std::string_view localHostName, std::string_view localAddress) {
    if (isDomainName(localHostName)) {
        return std::string(localHostName);
    }
    // The address as the system gave it: only its own characters may pass.
    if (localAddress.empty() ||
        localAddress.find_first_not_of("0123456789abcdefABCDEF.:") != std::string_view::npos) {
        return "[127.0.0.1]";
    }
    const bool six = localAddress.find(':') != std::string_view::npos;
    return (six ? "[IPv6:" : "[") + std::string(localAddress) + "]";
}

std::string authPlainResponse(std::string_view user, std::string_view password) {
    std::string response;
    response.push_back('\0');
    response.append(user);
    response.push_back('\0');
    response.append(password);
    return net::base64(response);
}

std::string authPlain(std::string_view user, std::string_view password) {
    return "AUTH PLAIN " + authPlainResponse(user, password) + "\r\n";
}

std::string authLoginLine(std::string_view bytes) {
    return net::base64(bytes) + "\r\n";
}

std::string replyText(const Reply& reply) {
    std::string out = std::to_string(reply.code);
    for (const auto& line : reply.lines) {
        out.push_back(' ');
        for (char c : line) {
            auto u = static_cast<unsigned char>(c);
            out.push_back(u >= 0x20 && u < 0x7f ? c : '?');
        }
        // Tested after each whole line, so the result is at most 303 characters with the dots.
        if (out.size() > kMaxShownText) {
            out.resize(kMaxShownText);
            out.append("...");
            break;
        }
    }
    return out;
}

std::optional<std::string> signInRefusal(Security security, std::string_view user) {
    if (security == Security::None && !user.empty()) {
        return PARLINO_TR_NOOP(
            "Messages",
            "Пароль передаётся только по защищённому соединению: выберите STARTTLS или "
            "SSL/TLS в настройке SMTP");
    }
    return std::nullopt;
}

}  // namespace smtp

namespace net {

std::vector<std::string> signInSecrets(const SmtpLogin& login) {
    if (login.user.empty()) {
        return {};
    }
    const std::string user = cp1251::toUtf8(login.user);
    const std::string password = cp1251::toUtf8(login.password);
    return {smtp::authPlainResponse(user, password), base64(password)};
}

}  // namespace net
