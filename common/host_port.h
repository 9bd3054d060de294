#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A server named as "host" or "host:port" (an IPv6 address in brackets:
// "[::1]:2525"). Blanks around the text are ignored.
struct HostPort {
    std::string host;
    std::uint16_t port = 0;

    bool operator==(const HostPort&) const = default;
};

// Empty unless the text is a host name (letters, digits, "-" and "_" in
// labels parted by dots; Windows-1251 letters too), an IPv4 address or an
// IPv6 address in brackets, with or without a port from 1 to 65535.
std::optional<HostPort> parseHostPort(std::string_view text, std::uint16_t defaultPort);

// A port number from 1 to 65535 alone, blanks around it ignored.
std::optional<std::uint16_t> parsePort(std::string_view text);

// The host as a URL or a Host header names it: an IPv6 address in brackets.
std::string hostInUrl(std::string_view host);
