#pragma once

#include <string>
#include <string_view>

#include "common/host_port.h"

namespace net {

// One request and its whole answer, as a web sender needs it of an HTTP
// client: connect, write, read, judge.
class HttpExchange {
public:
    enum class Outcome {
        Delivered,  // a final status below 400
        Failed,     // 400 or more, a broken answer, no connection, out of time
        Stopped,    // the program is closing: no request left half written
    };

    virtual ~HttpExchange() = default;
    virtual Outcome post(const HostPort& to, std::string_view request) = 0;
};

// An exchange that the window waiting for it can end (the window closes):
// the post in hand and every later one return Stopped.
class StoppableExchange : public HttpExchange {
public:
    virtual void stop() = 0;
};

}  // namespace net
