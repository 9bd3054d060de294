#include "common/host_port.h"

#include <algorithm>

#include "common/trimmed.h"

namespace {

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

bool plainHost(std::string_view host) {
    return !host.empty() && std::none_of(host.begin(), host.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= ' ' || u == 0x7f || c == ':' || c == '/' || c == '[' || c == ']';
    });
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
        bool address = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
            return c == ':' || c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
                   (c >= 'A' && c <= 'F');
        });
        if (!address || (!rest.empty() && !rest.starts_with(':'))) {
            return std::nullopt;
        }
    } else {
        auto colon = text.find(':');
        host = text.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : text.substr(colon);
        if (!plainHost(host)) {
            return std::nullopt;
        }
    }
    std::uint16_t port = defaultPort;
    if (!rest.empty()) {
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
