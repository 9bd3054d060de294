#include "journal/logic/send_recorder.h"

#include <algorithm>
#include <ctime>

#include "common/cp1251.h"

namespace journal {

namespace {

constexpr std::string_view kMask = "***";

void mask(std::string& text, std::string_view secret) {
    if (secret.empty()) {
        return;
    }
    for (auto at = text.find(secret); at != std::string::npos;
         at = text.find(secret, at + kMask.size())) {
        text.replace(at, secret.size(), kMask);
    }
}

}  // namespace

std::string scrubbed(std::string text, const std::vector<std::string>& secrets) {
    for (const auto& secret : secrets) {
        mask(text, secret);
    }
    // A server that echoes the request could give back its credentials.
    constexpr std::string_view kHeader = "authorization:";
    for (std::size_t at = 0; at + kHeader.size() <= text.size(); ++at) {
        if (!cp1251::startsWithIgnoringCase(std::string_view(text).substr(at), kHeader)) {
            continue;
        }
        const std::size_t value = at + kHeader.size();
        const std::size_t end = std::min(text.find_first_of("\r\n", value), text.size());
        text.replace(value, end - value, std::string(" ") + std::string(kMask));
        at = value;
    }
    return text;
}

Entry entryOf(const gates::Outgoing& composed, const std::string& gate, const std::string& name,
              const std::vector<gates::Part>& parts, std::int64_t follows) {
    Entry entry;
    entry.time = static_cast<std::int64_t>(std::time(nullptr));
    entry.number = cp1251::toUtf8(composed.number);
    entry.name = name;
    entry.gate = gate;
    entry.operatorDomain = cp1251::toUtf8(composed.operatorDomain);
    entry.subject = cp1251::toUtf8(composed.subject);
    entry.text = cp1251::toUtf8(composed.text);
    entry.parts = parts;
    entry.follows = follows;
    return entry;
}

SendRecorder::SendRecorder(Journal& journal, Entry entry, std::vector<std::string> secrets,
                           gates::SendReport& shown,
                           std::function<void(const std::string&)> unwritten)
    : journal_(journal),
      entry_(std::move(entry)),
      secrets_(std::move(secrets)),
      shown_(shown),
      unwritten_(std::move(unwritten)) {
    entry_.result.clear();
    entry_.confirmed.clear();
}

SendRecorder::~SendRecorder() {
    if (id_ && !finished_) {
        journal_.finish(*id_, kStopped);
    }
}

void SendRecorder::started() {
    // Recorded before the first part goes out: a run cut short still leaves its trace.
    id_ = journal_.add(entry_, &error_, &running_);
    shown_.started();
}

void SendRecorder::progress(int sent, int total, int label) {
    if (label > 0 && entry_.confirmed.insert(label).second && id_) {
        std::string error;
        if (!journal_.confirm(*id_, label, &error) && error_.empty()) {
            error_ = error;
        }
    }
    shown_.progress(sent, total, label);
}

void SendRecorder::failed(const gates::SendFailure& failure) {
    if (!failure_) {
        failure_ = scrubbed(failure.message, secrets_);
    }
    shown_.failed(failure);
}

void SendRecorder::noted(const gates::SendNote& note) {
    if (id_) {
        gates::SendNote kept{note.kind, scrubbed(note.value, secrets_), {}};
        std::string error;
        if (!journal_.note(*id_, kept, &error) && error_.empty()) {
            error_ = error;
        }
    }
    shown_.noted(note);
}

void SendRecorder::finished() {
    finished_ = true;
    if (failure_) {
        entry_.result = failedResult(*failure_);
    } else {
        entry_.result = entry_.confirmed.size() == entry_.parts.size() ? kSent : kStopped;
    }
    if (id_) {
        std::string error;
        if (!journal_.finish(*id_, entry_.result, &error) && error_.empty()) {
            error_ = error;
        }
    }
    running_.reset();
    shown_.finished();
    if (!error_.empty() && unwritten_) {
        unwritten_(error_);
    }
}

}  // namespace journal
