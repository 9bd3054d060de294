/*
 * Builds what the e-mail gate sends: the room for text in each SMS, the text and subject of each
 * part, and the finished mail with its date and id. Lengths and cuts go by code points, so a
 * multibyte UTF-8 character is never split. The functions keep no state between calls; partEmail
 * joins their results, taking date and id through its header.
 */
#include "gates/logic/email_parts.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>

#include "common/cp1251.h"
#include "common/os.h"
#include "common/utf8.h"
#include "gates/logic/mime_text.h"
#include "gates/logic/sms_counts.h"

namespace gates {

int emailPartLength(std::string_view ownAddress, std::string_view subject) {
    // The address is in a single-byte code page, so its bytes are its characters, while the UTF-8
    // subject has to be decoded first. An address of 20 and a subject of 5 take 20 + 5 + 4 = 29
    // characters.
    return partLengthAfter(
        static_cast<long long>(ownAddress.size() + utf8::codePoints(subject).size()) + 4);
}

std::string fromName(std::string_view ownAddress) {
    auto at = ownAddress.find('@');
    return at == std::string_view::npos ? std::string() : std::string(ownAddress.substr(0, at));
}

std::string partText(std::string_view text, int k, int partLength) {
    if (k < 1 || partLength < 1) {
        return {};
    }
    const std::u32string characters = utf8::codePoints(text);
    // With "abcdefg" and a length of 3, part 2 starts at 3 and gives "def", part 3 gives "g", and
    // part 4 would start at 9, past the end. The test below catches that, as substr throws for a
    // start beyond the size.
    auto start = static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(partLength);
    if (start >= characters.size()) {
        return {};
    }
    return utf8::fromCodePoints(
        std::u32string_view(characters).substr(start, static_cast<std::size_t>(partLength)));
}

std::string partSubject(std::string_view subject, int k) {
    if (k <= 1) {
        return std::string(subject);
    }
    // substr(0, 1) of an empty subject is empty and does not throw, which leaves the number alone.
    return utf8::fromCodePoints(std::u32string_view(utf8::codePoints(subject)).substr(0, 1)) +
           std::to_string(k);
}

MailStamp stampNow() {
    const os::LocalTime now = os::localNow();
    std::random_device random;
    std::string id;
    constexpr const char* kHex = "0123456789abcdef";
    for (int i = 0; i < 4; ++i) {
        const std::uint32_t bits = random();
        // Eight hex digits from the highest four bits down, leading zeros kept, so four rounds
        // make an id of 32 characters.
        for (int shift = 28; shift >= 0; shift -= 4) {
            id.push_back(kHex[(bits >> shift) & 0x0f]);
        }
    }
    return {mailDate(now.time, now.utcOffsetSeconds), id};
}

std::string mailDate(const std::tm& t, long utcOffsetSeconds) {
    // English names whatever the locale: RFC 5322 knows no other.
    constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The sign is printed separately from the absolute value: at -1800 seconds the hours are 0 and
    // could not carry the minus. -12600 gives 210 minutes and so "-0330".
    const long minutes = (utcOffsetSeconds < 0 ? -utcOffsetSeconds : utcOffsetSeconds) / 60;
    char out[64];
    std::snprintf(out, sizeof out, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld",
                  kDays[static_cast<std::size_t>(t.tm_wday % 7)], t.tm_mday,
                  kMonths[static_cast<std::size_t>(t.tm_mon % 12)], t.tm_year + 1900, t.tm_hour,
                  t.tm_min, t.tm_sec, utcOffsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return out;
}

std::string partEmail(const MailHeader& header, std::string_view utf8Text,
                      std::string_view utf8Subject, bool eightBitTaken) {
    // A mail in one charset throughout: the code page where it holds every character.
    auto fits = [](std::string_view utf8) {
        // The conversion must give back the same bytes; a character the code page lacks does not
        // survive it, and invalid UTF-8 is ruled out first.
        return utf8::isValid(utf8) && cp1251::toUtf8(cp1251::fromUtf8(utf8)) == utf8;
    };
    const bool inCp1251 = fits(utf8Text) && fits(utf8Subject);
    const char* charset = inCp1251 ? "windows-1251" : "utf-8";
    const std::string text = inCp1251 ? cp1251::fromUtf8(utf8Text) : std::string(utf8Text);
    const std::string subject = inCp1251 ? cp1251::fromUtf8(utf8Subject) : std::string(utf8Subject);
    const bool eightBitSubject = mime::hasEightBit(subject);
    // An eight-bit subject alone also takes the mail off the us-ascii path, even if its text is
    // plain.
    const bool eightBit = eightBitSubject || mime::hasEightBit(text);
    std::string mail;
    // Quoted-printable writes an escaped byte as three characters, "=XX", hence three times the
    // text.
    mail.reserve(400 + text.size() * (eightBit ? 3 : 1));
    mail.append("From: ").append(fromName(header.ownAddress)).append("<");
    mail.append(header.ownAddress).append(">\r\n");
    mail.append("To: ").append(header.recipient).append("\r\n");
    mail.append("Date: ").append(header.date).append("\r\n");
    mail.append("Message-ID: ").append(header.messageId).append("\r\n");
    if (eightBitSubject) {
        mail.append("Subject: ").append(mime::encodedWords("Subject", subject, charset));
        mail.append("\r\n");
    } else if (!subject.empty()) {
        mail.append("Subject: ").append(subject).append("\r\n");
    }
    mail.append("X-Mailer: Wirepost\r\n");
    mail.append("Mime-Version: 1.0\r\n");
    if (!eightBit) {
        mail.append("Content-Type: text/plain; charset=us-ascii\r\n");
        // The line above has its own CRLF, so the first one here ends the headers and the second
        // is an empty line at the top of the body.
        mail.append("\r\n\r\n");
        mail.append(text).append("\r\n");
        return mail;
    }
    mail.append("Content-Type: text/plain; charset=").append(charset).append("\r\n");
    mail.append("Content-Transfer-Encoding: ")
        .append(eightBitTaken ? "8bit" : "quoted-printable")
        .append("\r\n");
    mail.append("\r\n\r\n");
    // Must agree with the Content-Transfer-Encoding written above, or the receiver would decode
    // the text wrongly.
    mail.append(eightBitTaken ? std::string(text) : mime::quotedPrintable(text)).append("\r\n");
    return mail;
}

}  // namespace gates
