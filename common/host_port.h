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

// Empty for an empty host, a port that is not a number from 1 to 65535, or a
// host holding a blank, a control character or a stray ":".
std::optional<HostPort> parseHostPort(std::string_view text, std::uint16_t defaultPort);

// A port number from 1 to 65535 alone, blanks around it ignored.
std::optional<std::uint16_t> parsePort(std::string_view text);
