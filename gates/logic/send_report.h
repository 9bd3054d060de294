#pragma once

#include <string>

// What a sender tells the window that started it. The senders run without
// any window; the main window implements this on its own thread.
namespace gates {

// A failure ends a send; message is the Russian UTF-8 text the user is shown.
struct SendFailure {
    std::string message;

    bool operator==(const SendFailure&) const = default;
};

class SendReport {
public:
    virtual ~SendReport() = default;
    // The send has begun: the editor is locked from here on.
    virtual void started() = 0;
    // sent of total parts have gone out (0 before the first).
    virtual void progress(int sent, int total) = 0;
    // A failure, reported before finished(); the sender goes on once the user
    // has seen it.
    virtual void failed(const SendFailure& failure) = 0;
    // The send is over, gone through, stopped or failed.
    virtual void finished() = 0;
};

// The progress text of the third status panel.
inline std::string progressText(int sent, int total) {
    return "Отправлено " + std::to_string(sent) + " из " + std::to_string(total);
}

}  // namespace gates
