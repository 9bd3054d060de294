/*
 * Prints a send's course to out_ and records the same facts in result_, which the caller owns and
 * reads when the send is over. An open progress line is closed by endLine before other text is
 * printed.
 */
#include "cli/logic/terminal_report.h"

#include "common/composed.h"

namespace cli {

void TerminalReport::progress(int sent, int total, int) {
    // Recorded before the quiet check, because failed and the caller rely on the count.
    result_.sent = sent;
    result_.total = total;
    if (quiet_) {
        return;
    }
    const std::string shown =
        recipients_ > 0 ? gates::recipientProgressText(recipient_, recipients_, sent, total)
                        : gates::progressText(sent, total);
    const std::string text = words_ ? words_(shown) : shown;
    if (terminal_) {
        // "\r" returns to the line's start and "\033[K" clears what a longer earlier text left
        // behind.
        std::fprintf(out_, "\r%s\033[K", text.c_str());
        lineOpen_ = true;
    } else {
        std::fprintf(out_, "%s\n", text.c_str());
    }
    std::fflush(out_);
}

void TerminalReport::failed(const gates::SendFailure& failure) {
    endLine();
    const auto index = static_cast<std::size_t>(result_.sent);
    // Parts go in labels_ order, so with one sent and labels {2, 1} the failed part is labels_[1],
    // labelled 1. Only the first failure is recorded; later ones are just said.
    if (!result_.failedPart && index < labels_.size()) {
        result_.failedPart = labels_[index];
        result_.failure = failure.message;
        result_.detail = failure.detail;
        say(composed::fill(composed::kPartNotSent,
                           {std::to_string(labels_[index]), failure.message}));
    } else {
        say(failure.message);
    }
    // Some messages quote the server already.
    if (!failure.detail.empty() && failure.message.find(failure.detail) == std::string::npos) {
        say(composed::fill(composed::kServerSaid, {failure.detail}));
    }
    std::fflush(out_);
}

void TerminalReport::noted(const gates::SendNote& note) {
    result_.notes.emplace_back(note.kind, note.value);
    if (!quiet_ && !note.shown.empty()) {
        endLine();
        std::fprintf(out_, "%s\n", (words_ ? words_(note.shown) : note.shown).c_str());
        std::fflush(out_);
    }
}

void TerminalReport::finished() {
    endLine();
    over_ = true;
}

void TerminalReport::say(const std::string& text) {
    std::fprintf(out_, "parlino-send: %s\n", (words_ ? words_(text) : text).c_str());
}

void TerminalReport::endLine() {
    if (lineOpen_) {
        std::fputc('\n', out_);
        lineOpen_ = false;
    }
}

}  // namespace cli
