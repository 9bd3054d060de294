/*
 * Gives code under test a link maker whose links all share one AnsweringLinks object, which hands
 * out the answers and collects the requests. A link takes its answer when it is made, but its
 * entry in the list of requests only when it connects. The maker and the links refer back to the
 * object, so it must outlive them, and nothing here locks.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/host_port.h"
#include "support/fake_link.h"

// HTTP peers in memory: each new link takes the next answer of a list (the
// last one again when the list runs out), hands it over whole once the
// request has come, then closes; what every link was asked is kept.
class AnsweringLinks {
public:
    struct Asked {
        HostPort to;
        std::string request;
    };

    explicit AnsweringLinks(std::vector<std::string> answers) : answers_(std::move(answers)) {}

    net::LinkMaker maker() {
        return [this] { return std::make_shared<Link>(*this, nextAnswer()); };
    }
    const std::vector<Asked>& asked() const { return asked_; }
    // Each request must hold the blank line that ends its headers. In "POST / HTTP/1.0\r\n\r\nabc"
    // it is found at 15, so the body starts at 19.
    std::vector<std::string> bodies() const {
        std::vector<std::string> out;
        for (const auto& a : asked_) {
            out.push_back(a.request.substr(a.request.find("\r\n\r\n") + 4));
        }
        return out;
    }

    static std::string status(int code) {
        return "HTTP/1.0 " + std::to_string(code) + " X\r\nContent-Length: 0\r\n\r\n";
    }

private:
    class Link final : public FakeLink {
    public:
        Link(AnsweringLinks& owner, std::string answer)
            : owner_(owner), answer_(std::move(answer)) {}
        bool connectTo(const std::string& host, std::uint16_t port, Duration) override {
            // An index stays right when a later connect makes the vector move its entries; a
            // pointer would not.
            index_ = owner_.asked_.size();
            owner_.asked_.push_back({{host, port}, {}});
            return true;
        }
        bool writeAll(std::string_view bytes, Duration) override {
            owner_.asked_[index_].request += bytes;
            return true;
        }
        bool readSome(std::string& out, Duration) override {
            if (answered_) {
                return fail(net::NetError::Closed);
            }
            answered_ = true;
            out += answer_;
            return true;
        }
        void abort() override {}

    private:
        AnsweringLinks& owner_;
        std::string answer_;
        std::size_t index_ = 0;
        bool answered_ = false;
    };

    // Needs at least one answer in the list. With "a" and "b", the first link gets "a", which is
    // erased, and every later one "b".
    std::string nextAnswer() {
        std::string answer = answers_.size() > 1 ? answers_.front() : answers_.back();
        if (answers_.size() > 1) {
            answers_.erase(answers_.begin());
        }
        return answer;
    }

    std::vector<std::string> answers_;
    std::vector<Asked> asked_;
};
