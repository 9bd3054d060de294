#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_folder.h"

// Debian's Kannel for one test: bearerbox and smsbox on free loopback ports,
// configured in a folder of their own, with fakesmsc as the SMS centre. Its
// sendsms user may send up to ten concatenated SMS at once.
class KannelStand {
public:
    // One message as fakesmsc got it, its parts joined, its text in UTF-8.
    struct Sms {
        std::string from;
        std::string to;
        std::string text;
        int parts = 1;
    };

    // Why the stand cannot run on this machine (kannel or kannel-extras not
    // installed), or empty.
    static std::string missing();

    // globalSender: the sender of a request without "from"; without one
    // smsbox refuses such a request.
    explicit KannelStand(std::string globalSender = {});
    ~KannelStand();
    KannelStand(const KannelStand&) = delete;
    KannelStand& operator=(const KannelStand&) = delete;

    // All three run and sendsms answers.
    bool running() const { return running_; }
    std::uint16_t sendsmsPort() const { return ports_.sendsms; }
    std::string user() const { return "parlino"; }
    std::string password() const { return "Tr1al-Pass"; }

    // The messages fakesmsc has got whole so far, in the order their first
    // parts came. bearerbox hands it a 7-bit text as it is, one line each:
    // a line end cuts such a text there (a UCS-2 one comes whole).
    std::vector<Sms> received() const;
    // Waits (bounded) until at least count messages are whole.
    std::vector<Sms> awaitReceived(
        std::size_t count, std::chrono::milliseconds within = std::chrono::seconds(10)) const;

    // The SMS centre goes away (bearerbox then queues what it is given) and
    // comes back; each waits until bearerbox has seen it.
    bool stopSmsCentre();
    bool startSmsCentre();

    // The boxes' and fakesmsc's output, for a failing test to show.
    std::string log() const;

private:
    struct Ports {
        std::uint16_t admin = 0;
        std::uint16_t smsbox = 0;
        std::uint16_t smsc = 0;
        std::uint16_t sendsms = 0;
    };

    bool start(const std::string& globalSender);
    void writeConfig(const std::string& globalSender) const;
    std::string smscState() const;
    void stopAll();

    TempFolder folder_;
    Ports ports_;
    pid_t bearerbox_ = -1;
    pid_t smsbox_ = -1;
    pid_t smsc_ = -1;
    int smscInput_ = -1;  // fakesmsc reads its standard input until it closes
    int smscRuns_ = 0;
    bool running_ = false;
};
