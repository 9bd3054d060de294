#pragma once

#include <chrono>

// The time limits of the clients, plain so that a window can hold them
// without the sockets' headers.
namespace net {

struct SmtpTimeouts {
    std::chrono::milliseconds connect = std::chrono::seconds(30);
    std::chrono::milliseconds reply = std::chrono::seconds(60);
};

struct HttpLimits {
    std::chrono::milliseconds connect{30'000};
    // For writing the request and reading the whole answer.
    std::chrono::milliseconds answer{60'000};
};

}  // namespace net
