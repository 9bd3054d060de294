#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gates/logic/outgoing.h"
#include "gates/logic/send_report.h"
#include "journal/logic/journal.h"

namespace journal {

// Records one send in the journal while every report goes on to the one
// that shows it. The journal failing changes nothing of the send: the reason
// is told once, when the send is over.
class SendRecorder : public gates::SendReport {
public:
    // secrets: texts never to be stored (gates::sendSecrets).
    SendRecorder(Journal& journal, Entry entry, std::vector<std::string> secrets,
                 gates::SendReport& shown, std::function<void(const std::string&)> unwritten);
    // A send the program's close cut short, before it was over, is kept as stopped.
    ~SendRecorder() override;
    SendRecorder(const SendRecorder&) = delete;
    SendRecorder& operator=(const SendRecorder&) = delete;

    void started() override;
    void progress(int sent, int total, int label) override;
    void failed(const gates::SendFailure& failure) override;
    void noted(const gates::SendNote& note) override;
    void finished() override;

    // The record, once the send has started and the journal took it.
    std::optional<std::int64_t> recordId() const { return id_; }

private:
    Journal& journal_;
    Entry entry_;
    std::vector<std::string> secrets_;
    gates::SendReport& shown_;
    std::function<void(const std::string&)> unwritten_;
    std::optional<std::int64_t> id_;
    // Held on the record while the send runs: a record without a result and
    // without its lock was cut short by the death of its program.
    std::unique_ptr<os::ByteLock> running_;
    std::optional<std::string> failure_;
    bool finished_ = false;
    std::string error_;
};

// The record of a send about to start, as the window and the command keep
// it: the composed texts, the parts as cut, now.
Entry entryOf(const gates::Outgoing& composed, const std::string& gate, const std::string& name,
              const std::vector<gates::Part>& parts, std::int64_t follows, std::int64_t batch = 0);

}  // namespace journal
