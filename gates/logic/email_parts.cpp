#include "gates/logic/email_parts.h"

#include <algorithm>

namespace gates {

namespace {

constexpr const char* kNoRoom =
    "Адрес отправителя и тема слишком длинные: в SMS не остаётся места для текста. "
    "Сократите адрес или тему.";
constexpr const char* kBadCharacters =
    "Номер, адрес оператора, адрес отправителя или тема содержат перевод строки или "
    "нулевой символ. Сообщение не отправлено.";

bool breaksALine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

std::string gatewayDomainOf(std::string_view value) {
    auto blankOrControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    auto first = std::find_if_not(value.begin(), value.end(), blankOrControl);
    auto last = std::find_if_not(value.rbegin(), value.rend(), blankOrControl).base();
    return first < last ? std::string(first, last) : std::string();
}

int emailPartLength(const EmailSnapshot& s) {
    auto reserve = s.OwnAddress.size() + s.SubjectText.size() + 4;
    return reserve >= kSmsLength ? 0 : kSmsLength - static_cast<int>(reserve);
}

std::string recipientAddress(const EmailSnapshot& s) {
    return s.RecipientNumber + "@" + s.GatewayDomain;
}

std::string fromName(std::string_view ownAddress) {
    auto at = ownAddress.find('@');
    return at == std::string_view::npos ? std::string() : std::string(ownAddress.substr(0, at));
}

std::string partText(std::string_view text, int k, int partLength) {
    if (k < 1 || partLength < 1) {
        return {};
    }
    auto start = static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(partLength);
    if (start >= text.size()) {
        return {};
    }
    return std::string(text.substr(start, static_cast<std::size_t>(partLength)));
}

std::string partSubject(std::string_view subject, int k) {
    if (k <= 1) {
        return std::string(subject);
    }
    return std::string(subject.substr(0, 1)) + std::to_string(k);
}

std::string partEmail(const EmailSnapshot& s, std::string_view text, std::string_view subject) {
    std::string mail;
    mail.reserve(200 + text.size());
    mail.append("From: ").append(fromName(s.OwnAddress)).append("<").append(s.OwnAddress);
    mail.append(">\r\n");
    mail.append("To: ").append(recipientAddress(s)).append("\r\n");
    if (!subject.empty()) {
        mail.append("Subject: ").append(subject).append("\r\n");
    }
    mail.append("X-Mailer: Wirepost\r\n");
    mail.append("Mime-Version: 1.0\r\n");
    mail.append("Content-Type: text/plain; charset=us-ascii\r\n");
    mail.append("\r\n\r\n");
    mail.append(text).append("\r\n");
    return mail;
}

std::optional<std::string> refusal(const EmailSnapshot& s) {
    if (breaksALine(s.RecipientNumber) || breaksALine(s.GatewayDomain) ||
        breaksALine(s.OwnAddress) || breaksALine(s.SubjectText)) {
        return kBadCharacters;
    }
    if (emailPartLength(s) < 1) {
        return kNoRoom;
    }
    return accessRefusal(s.Access);
}

}  // namespace gates
