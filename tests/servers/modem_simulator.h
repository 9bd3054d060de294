#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A modem on a pseudo-terminal: the program opens path() as its serial port
// and the simulator, on a thread of its own, answers the command lines it
// reads as a test scripts them. It echoes what it reads while echo is on (as
// ATE0 and ATE1 set it), answers "AT+CMGS=<n>" with the "> " prompt and
// reads the PDU up to Ctrl+Z or Escape before the step's answer, and keeps
// every line and PDU it was sent.
class ModemSimulator {
public:
    using Ms = std::chrono::milliseconds;

    // Lines sent unasked, each as "\r\n" line "\r\n", after a delay.
    struct Unsolicited {
        Ms delay{0};
        std::vector<std::string> lines{};
    };

    // The answer to one command line (after "AT+CMGS=<n>": to its PDU).
    struct Step {
        // The line expected, without its CR; empty: any line.
        std::string command{};
        // Each sent as "\r\n" line "\r\n", after delay; unsolicited lines in
        // the middle of an answer are lines of it like the others.
        std::vector<std::string> answer{};
        Ms delay{0};
        // Sent at once, before the delay.
        std::vector<std::string> before{};
        // Sent after the answer, each after its delay from the answer.
        std::vector<Unsolicited> after{};
        // The device goes away instead of answering (after before and the delay).
        bool vanish = false;
    };
    using Script = std::vector<Step>;

    // What the program sent: a command line, or a PDU after the prompt.
    struct Received {
        std::string text{};
        bool pdu = false;
        bool escaped = false;  // a PDU ended by Escape instead of Ctrl+Z

        bool operator==(const Received&) const = default;
    };
    // The step for a command line, for a modem answering by rule; after
    // "AT+CMGS=<n>", line is that command and pdu what followed the prompt.
    using Responder = std::function<Step(const std::string& line, const Received* pdu)>;

    // Plays the script's steps in order: a line the next step does not expect,
    // or any line after the last step, is answered "ERROR" and the step waits.
    // echo: whether it echoes at the start; keepsEcho: ATE0 leaves it on, as
    // on some phones.
    explicit ModemSimulator(Script script, bool echo = true, bool keepsEcho = false);
    explicit ModemSimulator(Responder responder, bool echo = true, bool keepsEcho = false);
    ~ModemSimulator();
    ModemSimulator(const ModemSimulator&) = delete;
    ModemSimulator& operator=(const ModemSimulator&) = delete;

    // The serial port's path (the pseudo-terminal's slave).
    const std::string& path() const { return path_; }

    // Everything received so far, in order.
    std::vector<Received> received() const;
    std::vector<std::string> lines() const;  // command lines only
    std::vector<std::string> pdus() const;
    // Waits (bounded) until count command lines and PDUs have come in all.
    bool waitForReceived(std::size_t count, Ms limit = Ms(5000)) const;
    // Waits (bounded) until every step of the script has been answered.
    bool waitUntilPlayed(Ms limit = Ms(5000)) const;

    // Lines sent unasked now, as a status report arriving late.
    void sendUnsolicited(std::vector<std::string> lines);
    // The device goes away now.
    void vanish();

    // A modem that has a SIM ready, is registered and sends every PDU whose
    // length matches its "AT+CMGS=<n>" (the octets after the SMS centre's
    // address), each answered "+CMGS: <ref>" with the references counting
    // from first; other lengths get "+CMS ERROR: 304", unknown commands "ERROR".
    static Responder willing(int first = 1);

    // The PDU of an SMS-centre's status report: the part of reference to
    // the international number of digits (an even count) delivered.
    static std::string deliveredReport(int reference, const std::string& digits);

private:
    struct Event {
        std::chrono::steady_clock::time_point at;
        std::string bytes;
        bool vanish = false;
        bool endsStep = false;
    };

    ModemSimulator(bool echo, bool keepsEcho);
    void start();
    void run();
    void take(char c);
    void answer(const std::string& line, const Received* pdu);
    // The step and whether it is one of the script's.
    std::pair<Step, bool> stepFor(const std::string& line, const Received* pdu);
    void schedule(const Step& step, bool played);
    void write(const std::string& bytes);
    void closeDevice();

    Script script_;
    Responder responder_;
    bool scripted_ = false;
    std::size_t nextStep_ = 0;  // the simulator's thread only
    bool echo_;
    const bool keepsEcho_;
    std::string path_;
    int master_ = -1;
    int slave_ = -1;
    // The simulator's thread only.
    std::string line_;
    bool inPdu_ = false;
    std::string pending_;  // the "AT+CMGS=<n>" line whose PDU is being read
    std::deque<Event> events_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Received> received_;
    std::size_t played_ = 0;
    std::vector<std::string> unsolicited_;
    bool vanishNow_ = false;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};
