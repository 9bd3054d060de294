#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "net/logic/http_exchange.h"
#include "net/logic/time_limits.h"

class QEventLoop;

namespace net {

// HTTP/1.0 posts over a new connection each. Every exchange runs on the
// client's worker thread, which lives as long as the client (one send), while
// the calling thread waits in an event loop of its own, so its windows repaint
// and its menus work meanwhile. Redirections are not followed; the answer's
// body is read and dropped.
class HttpClient : public StoppableExchange {
public:
    explicit HttpClient(HttpLimits limits = {});
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Returns Stopped when the calling thread's event loops are told to end
    // (the program closes) during the wait: the exchange in hand ends as soon
    // as its request has been written whole, or at once when none is being
    // written. Every later post returns Stopped without connecting.
    Outcome post(const HostPort& to, std::string_view request) override;

    // From a handler that runs during the wait (the window closes): post()
    // returns Stopped as above, and so does every later one.
    void stop() override;

    // What went wrong in the last exchange, for tests and benchmarks.
    const std::string& lastFault() const { return lastFault_; }

private:
    class Exchange;
    void work();

    HttpLimits limits_;
    bool stopped_ = false;
    Exchange* current_ = nullptr;
    std::string lastFault_;
    std::thread worker_;
    // Shared with the worker.
    std::mutex mutex_;
    std::condition_variable changed_;
    Exchange* job_ = nullptr;
    QEventLoop* waiting_ = nullptr;
    bool quit_ = false;
};

}  // namespace net
