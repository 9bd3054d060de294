/*
 * Reads a server's address as the user types it and splits it into a host and a port.
 * parseHostPort() trims the text, cuts it at the bracket or the first colon, and has the host
 * checked as IPv6, IPv4 or a name before it looks at the port. The checks for addresses and names
 * share eachPiece(), which walks the parts between separators and stops at the first bad one.
 * Nothing is looked up: only the form of the text is judged.
 */
#include "common/host_port.h"

#include <algorithm>

#include "common/trimmed.h"

namespace {

// Five digits at most keep the sum below 100000, so it cannot overflow. Leading zeros pass:
// "00025" is 25.
std::optional<std::uint16_t> portOf(std::string_view digits) {
    if (digits.empty() || digits.size() > 5) {
        return std::nullopt;
    }
    unsigned value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value < 1 || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Calls each(label) for the texts between the separators; false as soon as one says so.
template <typename Each>
bool eachPiece(std::string_view text, char separator, Each each) {
    // Empty pieces are passed on too: "a..b" gives an empty middle one and an empty text gives one
    // empty piece, so each caller has to refuse them itself.
    for (;;) {
        auto end = text.find(separator);
        if (!each(text.substr(0, end))) {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        text.remove_prefix(end + 1);
    }
}

bool isIpv4(std::string_view text) {
    int count = 0;
    return eachPiece(text, '.',
                     [&count](std::string_view octet) {
                         ++count;
                         // The order matters: std::stoi throws on an empty text, so it is reached
                         // only with one to three digits.
                         return !octet.empty() && octet.size() <= 3 &&
                                std::all_of(octet.begin(), octet.end(), isDigit) &&
                                std::stoi(std::string(octet)) <= 255;
                     }) &&
           count == 4;
}

// Eight groups of up to four hexadecimal digits, one "::" standing for a run
// of zero groups, and an IPv4 address as the last two.
bool isIpv6(std::string_view text) {
    auto gap = text.find("::");
    // Searching from one character after the gap also catches ":::", where the two pairs overlap.
    if (gap != std::string_view::npos && text.find("::", gap + 1) != std::string_view::npos) {
        return false;
    }
    int groups = 0;
    bool ok = true;
    // Adds the groups of one side of the gap to the total. An empty side is allowed and adds none,
    // which is how "::" and "::1" pass.
    auto countGroups = [&groups, &ok](std::string_view part, bool last) {
        if (part.empty()) {
            return;
        }
        ok = ok && eachPiece(part, ':', [&groups, &part, last](std::string_view group) {
                 bool tail = last && group.data() + group.size() == part.data() + part.size();
                 if (tail && group.find('.') != std::string_view::npos) {
                     groups += 2;
                     return isIpv4(group);
                 }
                 ++groups;
                 return !group.empty() && group.size() <= 4 &&
                        std::all_of(group.begin(), group.end(), isHexDigit);
             });
    };
    if (gap == std::string_view::npos) {
        countGroups(text, true);
        return ok && groups == 8;
    }
    countGroups(text.substr(0, gap), false);
    countGroups(text.substr(gap + 2), true);
    // The gap must stand for at least one group, so eight written groups beside it are too many.
    return ok && groups < 8;
}

// The letters of Windows-1251 below "А": Ё, the Ukrainian, Belarusian,
// Serbian and Macedonian ones.
constexpr std::string_view kOtherLetters =
    "\x80\x81\x83\x8a\x8c\x8d\x8e\x8f\x90\x9a\x9c\x9d\x9e\x9f\xa1\xa2\xa3\xa5\xa8\xaa\xaf"
    "\xb2\xb3\xb4\xb8\xba\xbc\xbd\xbe\xbf";

// Bytes from 0xC0 up are А to я. The cast is needed because a signed char would make them
// negative.
bool isNameCharacter(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_' ||
           static_cast<unsigned char>(c) >= 0xc0 || kOtherLetters.find(c) != std::string_view::npos;
}

// Labels of name characters, none empty but a last one after a final dot.
bool isHostName(std::string_view text) {
    // One final dot is allowed. A lone "." leaves nothing and is refused, and "a.." leaves an
    // empty last label.
    if (text.ends_with('.')) {
        text.remove_suffix(1);
    }
    return !text.empty() && eachPiece(text, '.', [](std::string_view label) {
        return !label.empty() && std::all_of(label.begin(), label.end(), isNameCharacter);
    });
}

// A name of digits and dots alone is read as an address.
bool isHost(std::string_view text) {
    // An empty text counts as numeric here and then fails as IPv4, so ":25" has no valid host.
    // "1.2.3" is refused too instead of passing as a name.
    bool numeric =
        std::all_of(text.begin(), text.end(), [](char c) { return isDigit(c) || c == '.'; });
    return numeric ? isIpv4(text) : isHostName(text);
}

}  // namespace

std::optional<HostPort> parseHostPort(std::string_view text, std::uint16_t defaultPort) {
    text = trimmed(text);
    std::string_view host;
    std::string_view rest;
    if (text.starts_with('[')) {
        auto close = text.find(']');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        host = text.substr(1, close - 1);
        rest = text.substr(close + 1);
        if (!isIpv6(host) || (!rest.empty() && !rest.starts_with(':'))) {
            return std::nullopt;
        }
    } else {
        // An IPv6 address without brackets fails: "fe80::1" is cut into "fe80" and "::1", and ":1"
        // is no port.
        auto colon = text.find(':');
        host = text.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : text.substr(colon);
        if (!isHost(host)) {
            return std::nullopt;
        }
    }
    std::uint16_t port = defaultPort;
    if (!rest.empty()) {
        // A colon with nothing after it is refused; the default port stands only when the colon is
        // missing too.
        auto parsed = portOf(rest.substr(1));
        if (!parsed) {
            return std::nullopt;
        }
        port = *parsed;
    }
    return HostPort{std::string(host), port};
}

std::optional<std::uint16_t> parsePort(std::string_view text) {
    return portOf(trimmed(text));
}

std::string hostInUrl(std::string_view host) {
    // Only an IPv6 address among parsed hosts holds a colon. parseHostPort() took its brackets
    // off, and they are put back here: "::1" becomes "[::1]".
    return host.find(':') == std::string_view::npos ? std::string(host)
                                                    : "[" + std::string(host) + "]";
}
