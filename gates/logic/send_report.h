#pragma once

#include <string>

#include "common/composed.h"

// What a send job tells the window that started it, on the window's thread.
namespace gates {

// A failure ends a send; message is the Russian UTF-8 text the user is shown.
struct SendFailure {
    std::string message;
    std::string detail = {};  // the server's own words, where it gave any

    bool operator==(const SendFailure&) const = default;
};

// A gate's own report: kind and value for whoever keeps them, shown (UTF-8)
// for the status bar, empty to show nothing.
struct SendNote {
    std::string kind;
    std::string value;
    std::string shown;
    bool last = false;        // the gate's last word on the message
    std::string detail = {};  // the server's own words behind the value, whole
    // Of a send to several numbers, the recipient (from 1) it is about; 0:
    // the one in hand, or the whole send.
    int recipient = 0;

    bool operator==(const SendNote&) const = default;
};

// The kind of the note that carries the id a gate's server gave the message,
// which a gate that follows its messages asks about later.
inline constexpr const char* kMessageIdNote = "message-id";

// The note of a part whose data left without the server's answer: it may
// have arrived. Its value is the part's label.
inline constexpr const char* kDoubtNote = "doubt";

inline SendNote doubtNote(int label) {
    const std::string part = std::to_string(label);
    return {kDoubtNote, part, composed::fill(composed::kPartInDoubt, {part}), false};
}

class SendReport {
public:
    virtual ~SendReport() = default;
    // The send has begun: the editor is locked from here on.
    virtual void started() = 0;
    // A send to several numbers goes on to the one-based index of total.
    virtual void recipient(int index, int total) {
        (void)index;
        (void)total;
    }
    // sent of total parts have gone out (0 before the first); label is the
    // part that went last (0 before the first).
    virtual void progress(int sent, int total, int label) = 0;
    // A failure, reported before finished(); the send goes on once this returns.
    virtual void failed(const SendFailure& failure) = 0;
    virtual void noted(const SendNote& note) = 0;
    // The send is over, gone through, stopped or failed.
    virtual void finished() = 0;
};

// The progress text of the third status panel.
inline std::string progressText(int sent, int total) {
    return composed::fill(composed::kProgress, {std::to_string(sent), std::to_string(total)});
}

inline std::string recipientProgressText(int recipient, int recipients, int sent, int total) {
    return composed::fill(composed::kRecipientProgress,
                          {std::to_string(recipient), std::to_string(recipients),
                           std::to_string(sent), std::to_string(total)});
}

}  // namespace gates
