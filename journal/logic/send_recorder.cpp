/*
 * Stands between a running send and the report shown to the user, passing every event on to shown_
 * while the journal keeps its trace. started() adds the record and keeps its id, which the later
 * writes need; without one, events are only forwarded. The first journal error is kept and
 * reported through unwritten_ at the end, so a failed write does not stop the send.
 */
#include "journal/logic/send_recorder.h"

#include <ctime>

#include "gates/logic/send_secrets.h"

namespace journal {

Entry entryOf(const gates::Outgoing& composed, const std::string& gate, const std::string& name,
              const std::vector<gates::Part>& parts, std::int64_t follows, std::int64_t batch) {
    Entry entry;
    entry.time = static_cast<std::int64_t>(std::time(nullptr));
    entry.number = composed.number;
    entry.name = name;
    entry.gate = gate;
    entry.operatorDomain = composed.operatorDomain;
    entry.subject = composed.subject;
    entry.text = composed.text;
    entry.parts = parts;
    entry.follows = follows;
    entry.batch = batch;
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
    // finished() compares the confirmed labels with the parts, so none may be carried over from
    // the entry given.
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
    // The set drops a repeated label, so it is written once; it also counts labels when there is
    // no record.
    if (label > 0 && entry_.confirmed.insert(label).second && id_) {
        std::string error;
        if (!journal_.confirm(*id_, label, &error) && error_.empty()) {
            error_ = error;
        }
    }
    shown_.progress(sent, total, label);
}

void SendRecorder::failed(const gates::SendFailure& failure) {
    // The first failure becomes the result. Secrets are masked only in the stored text; shown_
    // gets the original.
    if (!failure_) {
        failure_ = gates::maskedWords(failure.message, secrets_);
    }
    shown_.failed(failure);
}

void SendRecorder::noted(const gates::SendNote& note) {
    if (id_) {
        gates::SendNote kept{note.kind,
                             gates::maskedWords(note.value, secrets_),
                             {},
                             note.last,
                             gates::maskedWords(note.detail, secrets_)};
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
        // With three parts, labels 1 and 2 confirmed give kStopped; all three give kSent.
        entry_.result = entry_.confirmed.size() == entry_.parts.size() ? kSent : kStopped;
    }
    if (id_) {
        std::string error;
        if (!journal_.finish(*id_, entry_.result, &error) && error_.empty()) {
            error_ = error;
        }
    }
    // Released only after the result is written: a record with neither result nor lock would be
    // marked interrupted by markInterrupted().
    running_.reset();
    shown_.finished();
    if (!error_.empty() && unwritten_) {
        unwritten_(error_);
    }
}

}  // namespace journal
