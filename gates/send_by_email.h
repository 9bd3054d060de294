#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "gates/email_send.h"
#include "gates/hand_over.h"
#include "gates/transport.h"

// The e-mail send on a worker thread of its own. Whatever it tells its
// report runs on the thread that created it, while the worker waits.
class TSendByEmail : public gates::EmailSending {
public:
    // The thread starts at once. ui is called on the creating thread only.
    TSendByEmail(gates::EmailSnapshot snapshot, gates::SendReport& ui,
                 net::SmtpTimeouts timeouts = {});
    // Lets go of the window and waits for the thread: end() it first.
    ~TSendByEmail() override;
    TSendByEmail(const TSendByEmail&) = delete;
    TSendByEmail& operator=(const TSendByEmail&) = delete;

    // StopRequested and the operations below as gates::EmailSending gives them.
    bool waitServing(std::optional<std::chrono::milliseconds> limit = std::nullopt) override;
    bool ended() const override { return handOver_.ended(); }
    bool inUse() const override { return handOver_.inUse(); }
    void abandon() override;

private:
    class HandedOver;

    gates::EmailSnapshot snapshot_;
    gates::HandOver handOver_;
    std::unique_ptr<gates::SendReport> report_;
    net::SmtpClient client_;
    std::thread thread_;
};
