#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "gates/logic/gate_table.h"

// A gate of the tests' own, added as a fourth row: every word of the text is
// one SMS, each part is answered by a delivery note, and a part can be made
// to fail, to wait on its connection (a read that ends only when the
// connection is cut) or to leave unanswered (its data gone, a doubt noted).
struct FakeGateScript {
    int failAt = 0;   // the label of the part that fails; 0 for none
    int holdAt = 0;   // the label of the part whose connection is read until cut
    int doubtAt = 0;  // the label of the part after which the send ends unanswered
    std::mutex mutex;
    std::vector<std::string> log;  // what the gate did, on the worker's thread

    // Before a test's send starts.
    void reset(int fail = 0, int hold = 0, int doubt = 0) {
        std::lock_guard lock(mutex);
        failAt = fail;
        holdAt = hold;
        doubtAt = doubt;
        log.clear();
    }
    void note(std::string line) {
        std::lock_guard lock(mutex);
        log.push_back(std::move(line));
    }
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex);
        return log;
    }
};

class FakeGate final : public gates::Gate {
public:
    explicit FakeGate(FakeGateScript& script) : script_(script) {}

    gates::Counts count(const gates::Outgoing& o) const override {
        return {static_cast<int>(o.text.size()), static_cast<int>(words(o.text).size())};
    }
    std::optional<std::string> refusal(const gates::Outgoing& o) const override {
        if (words(o.text).empty()) {
            return "Нет ни одного слова";
        }
        return std::nullopt;
    }
    std::vector<gates::Part> parts(const gates::Outgoing& o) const override {
        std::vector<gates::Part> parts;
        for (const auto& word : words(o.text)) {
            parts.push_back({static_cast<int>(parts.size()) + 1, word, {}});
        }
        return parts;
    }
    void send(const gates::Outgoing& o, std::span<const gates::Part> parts,
              gates::SendContext& context) override {
        for (const auto& part : parts) {
            if (context.stopRequested()) {
                script_.note("stopped");
                return;
            }
            if (part.label == script_.holdAt) {
                auto link = context.connection();
                script_.note("holding");
                std::string got;
                link->readSome(got, std::chrono::minutes(1));
                script_.note("cut");
                return;
            }
            if (part.label == script_.doubtAt) {
                script_.note("unanswered " + part.text);
                context.note({gates::kDoubtNote, std::to_string(part.label), {}});
                return;
            }
            if (part.label == script_.failAt) {
                context.failed({"Слово " + part.text + " не принято"});
                script_.note("after the failure");
                return;
            }
            script_.note("sent " + part.text + " to " + o.number);
            context.sent(part);
            context.note({"delivery", part.text, "Доставлено: " + part.text});
        }
    }

private:
    static std::vector<std::string> words(const std::string& text) {
        std::istringstream in(text);
        std::vector<std::string> out;
        for (std::string word; in >> word;) {
            out.push_back(word);
        }
        return out;
    }
    FakeGateScript& script_;
};

// The script the fake row's gates follow; one test at a time uses it.
inline FakeGateScript& fakeGateScript() {
    static FakeGateScript script;
    return script;
}

inline std::unique_ptr<gates::Gate> makeFakeGate(const Settings&, const std::string&) {
    return std::make_unique<FakeGate>(fakeGateScript());
}

// The fake row, as a test registers it.
inline gates::GateRow fakeGateRow() {
    return {0,
            "fake",
            "Проверочный шлюз",
            {gates::Shown::No, gates::Shown::No, gates::Shown::No, gates::Shown::No},
            false,
            true,
            [](const Settings& s) { return s.SMTP; },
            &makeFakeGate,
            [](const Settings&) { return gates::GateSecrets{}; }};
}

// The program's rows and the fake one after them.
inline std::span<const gates::GateRow> tableWithFakeGate() {
    static const std::vector<gates::GateRow> table =
        gates::tableWith(gates::gateTable(), fakeGateRow());
    return table;
}

// The stored index the fake row was given.
inline int fakeGateIndex() {
    return tableWithFakeGate().back().storedIndex;
}
