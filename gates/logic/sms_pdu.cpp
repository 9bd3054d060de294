/*
 * Writes SMS-SUBMIT PDUs and reads SMS-STATUS-REPORT ones, both as hexadecimal text over a vector
 * of octets. submit appends the fields strictly in wire order, as each one's place depends on the
 * lengths before it; statusReport walks the same kind of layout and checks the size before each
 * read. submit does not check its numbers, so the recipient, and the centre unless empty, must
 * pass isAddress first.
 */
#include "gates/logic/sms_pdu.h"

#include <vector>

namespace gates::pdu {

namespace {

// The type of number sits in bits 4 to 6: 1 in 0x91, 0 in 0x81. statusReport tests the same bits.
constexpr std::uint8_t kInternational = 0x91;
constexpr std::uint8_t kNational = 0x81;
constexpr std::size_t kMostDigits = 20;

// The first octet is these flags together: 0x11 for a plain message, 0x71 for a part of a joined
// one with a report asked for.
constexpr std::uint8_t kSubmit = 0x01;
constexpr std::uint8_t kRelativeValidity = 0x10;
constexpr std::uint8_t kReportRequested = 0x20;
constexpr std::uint8_t kHeaderIndicator = 0x40;
constexpr std::uint8_t kGsmCoding = 0x00;
constexpr std::uint8_t kUcs2Coding = 0x08;
constexpr std::uint8_t kStatusReportType = 0x02;

using Octets = std::vector<std::uint8_t>;

std::string hexOf(const Octets& octets) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (std::uint8_t o : octets) {
        // High half first, unlike the digits of an address.
        out += kHex[o >> 4];
        out += kHex[o & 0xF];
    }
    return out;
}

// Digits two to an octet, the first in the low half, F filling an odd end.
void appendSemiOctets(Octets& out, std::string_view digits) {
    // "12345" becomes 21 43 F5. Each character must be a digit, as nothing here checks the
    // subtraction.
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const std::uint8_t low = static_cast<std::uint8_t>(digits[i] - '0');
        const std::uint8_t high =
            i + 1 < digits.size() ? static_cast<std::uint8_t>(digits[i + 1] - '0') : 0xF;
        out.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
}

std::string_view digitsOf(std::string_view number) {
    return number.starts_with('+') ? number.substr(1) : number;
}

// Needs the number as typed: once digitsOf has taken the "+" off, every number would look
// national.
std::uint8_t typeOf(std::string_view number) {
    return number.starts_with('+') ? kInternational : kNational;
}

// The SMS centre: its length in octets (type included), or 00 for the SIM's.
Octets centreOctets(std::string_view centre) {
    if (centre.empty()) {
        return {0x00};
    }
    const std::string_view digits = digitsOf(centre);
    // Eleven digits take six octets, so the length is 7 with the type octet.
    Octets out{static_cast<std::uint8_t>(1 + (digits.size() + 1) / 2), typeOf(centre)};
    appendSemiOctets(out, digits);
    return out;
}

// The recipient: its length in digits.
void appendRecipient(Octets& out, std::string_view number) {
    const std::string_view digits = digitsOf(number);
    // Eleven digits are written as 11, not as the six octets they fill; an odd count tells the
    // reader that the last half is filler.
    out.push_back(static_cast<std::uint8_t>(digits.size()));
    out.push_back(typeOf(number));
    appendSemiOctets(out, digits);
}

// Septets packed after the fill bits that follow the header.
void appendPacked(Octets& out, const std::string& septets, std::size_t skipBits) {
    // Each septet goes in lowest bit first, straight after the one before: codes 0x68 0x65 become
    // E8 32. The new octets must start as zeros, because bits are only ever set in them.
    const std::size_t start = out.size();
    const std::size_t bits = skipBits + septets.size() * 7;
    out.resize(start + (bits + 7) / 8, 0);
    std::size_t bit = skipBits;
    for (char s : septets) {
        const unsigned value = static_cast<unsigned char>(s) & 0x7F;
        for (int b = 0; b < 7; ++b, ++bit) {
            if (value & (1u << b)) {
                out[start + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
            }
        }
    }
}

// Nothing for an odd length or a character that is not hexadecimal. An empty text gives an empty
// vector, which statusReport turns away itself.
std::optional<Octets> octetsOf(std::string_view hex) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        return -1;
    };
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    Octets out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = nibble(hex[i]);
        const int low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return out;
}

}  // namespace

bool isAddress(std::string_view number) {
    const std::string_view digits = digitsOf(number);
    return !digits.empty() && digits.size() <= kMostDigits &&
           digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// An index past the last part throws, from at(). Every part of one message must be given the same
// reference, or the phone cannot join them.
Encoded submit(const Submit& message, const SmsCut& cut, std::size_t index,
               std::uint8_t reference) {
    const bool joined = cut.parts.size() > 1;
    const std::u16string& text = cut.parts.at(index);
    // Kept apart from out so that its size can be taken off the length at the end.
    const Octets centre = centreOctets(message.centre);
    Octets out = centre;
    out.push_back(kSubmit | kRelativeValidity | (message.statusReport ? kReportRequested : 0) |
                  (joined ? kHeaderIndicator : 0));
    out.push_back(0x00);  // the modem gives the reference
    appendRecipient(out, message.number);
    out.push_back(0x00);  // protocol: plain SMS
    out.push_back(cut.coding == SmsCoding::Gsm7 ? kGsmCoding : kUcs2Coding);
    // One octet, as kRelativeValidity in the first octet announces; the flag and this field must
    // change together.
    out.push_back(message.validity);
    // Five octets follow the first: the element for joined messages, its length of 3, then
    // reference, number of parts and this part's number from 1. Each takes one octet, so 255 parts
    // is the most it can tell.
    const Octets header = joined ? Octets{0x05,
                                          0x00,
                                          0x03,
                                          reference,
                                          static_cast<std::uint8_t>(cut.parts.size()),
                                          static_cast<std::uint8_t>(index + 1)}
                                 : Octets{};
    if (cut.coding == SmsCoding::Gsm7) {
        const std::string septets = gsmSeptetCodes(text);
        // The text begins on a septet's bound after the header.
        const std::size_t headerSeptets = (header.size() * 8 + 6) / 7;
        // In GSM coding the length is in septets. The 6 header octets are 48 bits, so they count
        // as 7 septets (49 bits) and leave 1 fill bit; without a header both are 0.
        out.push_back(static_cast<std::uint8_t>(headerSeptets + septets.size()));
        out.insert(out.end(), header.begin(), header.end());
        appendPacked(out, septets, headerSeptets * 7 - header.size() * 8);
    } else {
        // In UCS-2 the length is in octets: 67 units after a header make 6 + 134 = 140. Each unit
        // goes out high octet first.
        out.push_back(static_cast<std::uint8_t>(header.size() + text.size() * 2));
        out.insert(out.end(), header.begin(), header.end());
        for (char16_t c : text) {
            out.push_back(static_cast<std::uint8_t>(c >> 8));
            out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        }
    }
    return {hexOf(out), static_cast<int>(out.size() - centre.size())};
}

std::optional<StatusReport> statusReport(std::string_view hex) {
    const auto octets = octetsOf(hex);
    if (!octets || octets->empty()) {
        return std::nullopt;
    }
    const Octets& o = *octets;
    // Skips the centre's address by its own length octet, which may point past the end; the check
    // below comes before anything is read there.
    std::size_t at = 1 + o[0];
    // first octet, reference, address length and type
    if (at + 4 > o.size() || (o[at] & 0x03) != kStatusReportType) {
        return std::nullopt;
    }
    StatusReport report;
    report.reference = o[at + 1];
    const std::size_t digits = o[at + 2];
    const std::uint8_t type = o[at + 3];
    at += 4;
    // The length counts digits, two to an octet, rounded up for an odd one.
    const std::size_t addressOctets = (digits + 1) / 2;
    // the address, the centre's time stamp and the discharge time, the status
    if (at + addressOctets + 14 + 1 > o.size()) {
        return std::nullopt;
    }
    // An alphanumeric sender's name is not made of digits, so recipient stays empty, but the
    // status is still read.
    if ((type & 0x70) != 0x50) {  // not alphanumeric
        if ((type & 0x70) == 0x10) {
            report.recipient = "+";
        }
        for (std::size_t i = 0; i < digits; ++i) {
            // The low half holds the earlier digit, as appendSemiOctets writes it; a half above 9
            // ends the number.
            const std::uint8_t half = i % 2 ? o[at + i / 2] >> 4 : o[at + i / 2] & 0xF;
            if (half > 9) {
                break;
            }
            report.recipient += static_cast<char>('0' + half);
        }
    }
    // The two times take 7 octets each.
    at += addressOctets + 14;
    report.status = o[at];
    return report;
}

bool isDelivered(int status) {
    return status >= 0x00 && status <= 0x1F;
}

// Values from 0x20 to 0x3F are false here and in isDelivered: the centre is still trying.
bool isUndeliverable(int status) {
    return status >= 0x40;
}

}  // namespace gates::pdu
