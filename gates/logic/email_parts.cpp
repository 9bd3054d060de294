/*
 * Works out what each part of a mailed message holds: the room for text, the cut, the subject and
 * the mail around them. The functions share no state, and lengths are in bytes.
 */
#include "gates/logic/email_parts.h"

#include "gates/logic/sms_counts.h"

namespace gates {

int emailPartLength(std::string_view ownAddress, std::string_view subject) {
    // An address of 20 characters and a subject of 10 take 20 + 10 + 4 = 34 from the SMS.
    return partLengthAfter(static_cast<long long>(ownAddress.size() + subject.size()) + 4);
}

std::string fromName(std::string_view ownAddress) {
    auto at = ownAddress.find('@');
    return at == std::string_view::npos ? std::string() : std::string(ownAddress.substr(0, at));
}

std::string partText(std::string_view text, int k, int partLength) {
    if (k < 1 || partLength < 1) {
        return {};
    }
    // With a length of 100, part 3 starts at 2 * 100 = 200; a text of 250 leaves it 50 characters.
    auto start = static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(partLength);
    // substr throws for a start beyond the end, so such a part is answered here.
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

std::string partEmail(std::string_view ownAddress, std::string_view recipient,
                      std::string_view text, std::string_view subject) {
    std::string mail;
    mail.reserve(200 + text.size());
    mail.append("From: ").append(fromName(ownAddress)).append("<").append(ownAddress);
    mail.append(">\r\n");
    mail.append("To: ").append(recipient).append("\r\n");
    if (!subject.empty()) {
        mail.append("Subject: ").append(subject).append("\r\n");
    }
    mail.append("X-Mailer: Wirepost\r\n");
    mail.append("Mime-Version: 1.0\r\n");
    mail.append("Content-Type: text/plain; charset=us-ascii\r\n");
    // The last header has its own line end, so the first pair closes the headers and the second
    // puts a blank line atop the body.
    mail.append("\r\n\r\n");
    mail.append(text).append("\r\n");
    return mail;
}

}  // namespace gates
