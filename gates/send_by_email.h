#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "gates/email_send.h"
#include "gates/hand_over.h"

// The e-mail send on a worker thread of its own. Whatever it tells its
// report runs on the thread that created it, while the worker waits.
class TSendByEmail {
public:
    // The thread starts at once. ui is called on the creating thread only.
    TSendByEmail(gates::EmailSnapshot snapshot, gates::SendReport& ui,
                 net::SmtpTimeouts timeouts = {});
    // Lets go of the window and waits for the thread: end() it first.
    ~TSendByEmail();
    TSendByEmail(const TSendByEmail&) = delete;
    TSendByEmail& operator=(const TSendByEmail&) = delete;

    // Written by the creating thread, read by the worker once per part.
    std::atomic<bool> StopRequested{false};

    // Waits for the thread to end, carrying out its hand-overs meanwhile
    // while the creating thread's other events but user input go on; false
    // when the limit or the application's end came first, or when called
    // from inside a hand-over of this worker or another wait for it.
    bool waitServing(std::optional<std::chrono::milliseconds> limit = std::nullopt);
    bool ended() const { return handOver_.ended(); }
    // A hand-over of this worker or a wait for it runs further up the
    // creating thread's stack, which still uses this object.
    bool inUse() const { return handOver_.inUse(); }

    // For a window that goes away: no hand-over runs from here on, the
    // connection is cut, and the thread ends within moments.
    void abandon();

private:
    class HandedOver;

    gates::EmailSnapshot snapshot_;
    gates::HandOver handOver_;
    std::unique_ptr<gates::SendReport> report_;
    net::SmtpClient client_;
    std::thread thread_;
};
