#pragma once

#include <deque>
#include <string>
#include <vector>

#include "net/logic/byte_link.h"
#include "servers/smtp_script.h"

// A mail server's script played in memory: what the client writes is cut
// into commands and answered at once, and each read hands over the next
// chunk of the answers: one byte at a time where the answer says so, else
// all there is. A stalled or silent server is a read that runs out of time.
class ScriptedLink final : public net::ByteLink {
public:
    ScriptedLink(smtp_script::Answer greeting, smtp_script::Script script)
        : greeting_(std::move(greeting)), script_(std::move(script)) {}

    bool connectTo(const std::string&, std::uint16_t, Duration) override {
        ++connections_;
        open_ = true;
        queue(greeting_);
        return true;
    }
    // A handshake that fails, or, with tlsWorks, one that passes at once.
    bool startTls(const net::TlsPeer&, Duration) override {
        return tlsWorks || fail(net::NetError::Tls);
    }
    bool writeAll(std::string_view bytes, Duration) override {
        if (!open_ || aborted_) {
            return fail(aborted_ ? net::NetError::Aborted : net::NetError::Closed);
        }
        reader_.feed(bytes);
        while (auto r = reader_.next()) {
            received_.push_back(*r);
            smtp_script::Answer answer = script_(*r);
            reader_.answered(*r, answer);
            queue(answer);
        }
        return true;
    }
    bool readSome(std::string& out, Duration) override {
        if (aborted_) {
            return fail(net::NetError::Aborted);
        }
        if (chunks_.empty()) {
            return fail(open_ && !silent_ ? net::NetError::Timeout : net::NetError::Closed);
        }
        out += chunks_.front();
        chunks_.pop_front();
        return true;
    }
    void close() override {
        open_ = false;
        closedByClient_ = true;
    }
    void abort() override { aborted_ = true; }
    net::NetError error() const override { return error_; }
    const std::string& tlsText() const override { return tlsText_; }
    net::CertificateProblem certificateProblem() const override {
        return net::CertificateProblem::None;
    }

    const std::vector<smtp_script::Received>& received() const { return received_; }
    std::vector<std::string> commands() const {
        std::vector<std::string> out;
        for (const auto& r : received_) {
            if (!r.body) {
                out.push_back(r.text);
            }
        }
        return out;
    }
    std::size_t bodies() const { return received_.size() - commands().size(); }
    int connections() const { return connections_; }
    bool closedByClient() const { return closedByClient_; }

    bool tlsWorks = false;

private:
    void queue(const smtp_script::Answer& answer) {
        // Runs ahead of the silence check, so the hook is called even when the answer itself will
        // not be sent.
        if (answer.before) {
            answer.before();
        }
        if (silent_) {
            return;
        }
        if (answer.bytePerWrite) {
            for (char c : answer.bytes) {
                chunks_.emplace_back(1, c);
            }
        } else if (!answer.bytes.empty()) {
            // Plain answers queued between two reads join into one chunk. After a bytewise answer
            // a new chunk is begun, or its last byte would no longer arrive alone.
            if (chunks_.empty() || lastWasBytewise_) {
                chunks_.emplace_back();
            }
            chunks_.back() += answer.bytes;
        }
        lastWasBytewise_ = answer.bytePerWrite;
        // What a dropped or stalled server still sent arrives; then nothing.
        if (answer.drop) {
            open_ = false;
            silent_ = true;
        }
        if (answer.stall) {
            silent_ = true;
            stalled_ = true;
        }
    }
    bool fail(net::NetError error) {
        // A stall leaves the link silent, which readSome() reports as Closed; to the client it has
        // to look like time running out.
        if (error == net::NetError::Closed && stalled_) {
            error = net::NetError::Timeout;
        }
        error_ = error;
        return false;
    }

    smtp_script::Answer greeting_;
    smtp_script::Script script_;
    smtp_script::CommandReader reader_;
    std::deque<std::string> chunks_;
    std::vector<smtp_script::Received> received_;
    bool open_ = false;
    bool silent_ = false;
    bool stalled_ = false;
    bool aborted_ = false;
    bool closedByClient_ = false;
    bool lastWasBytewise_ = false;
    int connections_ = 0;
    net::NetError error_ = net::NetError::None;
    std::string tlsText_;
};
