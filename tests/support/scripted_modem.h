#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "support/fake_link.h"

// A modem's side of a dialogue played in memory from a script: each
// command the client writes (up to its CR, a PDU up to its Ctrl+Z) is
// matched to the next step and answered with its chunks, each after its
// delay. Time is the link's own: a read that finds nothing due within its
// time limit moves it on by that limit and runs out of time.
class ScriptedModem final : public FakeLink {
public:
    struct Chunk {
        std::string bytes;
        std::chrono::milliseconds delay{0};
    };
    struct Step {
        std::string command;  // empty: any (a PDU)
        std::vector<Chunk> answer;
        bool vanish = false;  // the device is gone once it has answered
    };

    static Step step(std::string command, std::string answer, bool vanish = false) {
        return {std::move(command), {{std::move(answer)}}, vanish};
    }

    explicit ScriptedModem(std::vector<Step> steps, bool echo = false)
        : steps_(std::move(steps)), echo_(echo) {}

    bool connectTo(const std::string&, std::uint16_t, Duration) override { return false; }
    bool writeAll(std::string_view bytes, Duration) override {
        if (gone_) {
            return fail(net::NetError::Io);
        }
        for (char c : bytes) {
            if (c != '\r' && c != 0x1A) {
                input_ += c;
                continue;
            }
            if (echo_) {
                queue({input_ + (c == '\r' ? "\r" : ""), {}});
            }
            if (input_ == "ATE0") {
                echo_ = false;
            }
            received.push_back(input_);
            answer(input_);
            input_.clear();
        }
        return true;
    }
    bool readSome(std::string& out, Duration timeout) override {
        asked.push_back(timeout);
        if (!chunks_.empty() && chunks_.front().due <= now_ + timeout) {
            now_ = std::max(now_, chunks_.front().due);
            out += chunks_.front().bytes;
            chunks_.pop_front();
            return true;
        }
        if (gone_) {
            return fail(net::NetError::Io);
        }
        now_ += timeout;
        return fail(net::NetError::Timeout);
    }
    void abort() override { gone_ = true; }

    std::vector<std::string> received;  // commands and PDUs, in order
    std::vector<Duration> asked;        // each read's time limit

private:
    struct Due {
        std::string bytes;
        Duration due;
    };
    void queue(Due due) { chunks_.push_back(std::move(due)); }
    void answer(const std::string& command) {
        if (next_ >= steps_.size() ||
            (!steps_[next_].command.empty() && steps_[next_].command != command)) {
            queue({"\r\nERROR\r\n", now_});
            return;
        }
        const Step& s = steps_[next_++];
        Duration at = now_;
        for (const Chunk& chunk : s.answer) {
            at += chunk.delay;
            queue({chunk.bytes, at});
        }
        if (s.vanish) {
            gone_ = true;
        }
    }

    std::vector<Step> steps_;
    bool echo_;
    bool gone_ = false;
    std::string input_;
    std::size_t next_ = 0;
    std::deque<Due> chunks_;
    Duration now_{0};
};
