#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "cli/logic/send_result.h"
#include "gates/logic/gate.h"

// A send's reports on standard error: on a terminal one progress line
// rewritten in place, elsewhere a line each; nothing but failures when quiet.
namespace cli {

class TerminalReport final : public gates::SendReport {
public:
    // A text of the plain layer as the user reads it (UTF-8).
    using Words = std::function<std::string(const std::string&)>;

    TerminalReport(std::FILE* out, bool terminal, bool quiet, std::vector<int> labels,
                   SendResult& result, Words words = {})
        : out_(out),
          terminal_(terminal),
          quiet_(quiet),
          labels_(std::move(labels)),
          result_(result),
          words_(std::move(words)) {}

    void started() override {}
    void recipient(int index, int total) override {
        recipient_ = index;
        recipients_ = total;
    }
    void progress(int sent, int total, int label) override;
    void failed(const gates::SendFailure& failure) override;
    void noted(const gates::SendNote& note) override;
    void finished() override;

    bool over() const { return over_; }

private:
    void endLine();
    void say(const std::string& text);

    std::FILE* out_;
    bool terminal_;
    bool quiet_;
    std::vector<int> labels_;  // the parts' labels in sending order
    SendResult& result_;
    Words words_;
    bool lineOpen_ = false;
    bool over_ = false;
    int recipient_ = 0;  // of recipients_, in a send to several numbers
    int recipients_ = 0;
};

}  // namespace cli
