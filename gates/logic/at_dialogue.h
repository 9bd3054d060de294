#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "net/logic/byte_link.h"

// Commands to a modem and its answers (3GPP TS 27.007, 27.005) over a byte
// link: one command at a time, its final result read back, and whatever
// else the modem says of its own accord set aside on the way.
namespace gates::at {

using Duration = std::chrono::milliseconds;

struct Answer {
    enum class End {
        Ok,
        Error,     // ERROR without a number
        CmsError,  // +CMS ERROR: code
        CmeError,  // +CME ERROR: code
        Prompt,    // "> ": the modem waits for the PDU
        Timeout,   // nothing final within the time
        Broken,    // the link failed (see the link's error)
        Garbled,   // an over-long line, or too many of them
    };
    End end = End::Timeout;
    int code = -1;      // of a +CMS or +CME ERROR, -1 for one in words
    std::string words;  // such an error's words, as the modem gave them
    // The lines of the answer that carry its information.
    std::vector<std::string> lines;

    bool ok() const { return end == End::Ok; }
};

// An answer line's words after its prefix ("+CPIN: READY" gives "READY"):
// the whole line where it has no colon, without the blanks before them.
std::string afterColon(const std::string& line);

class Dialogue {
public:
    explicit Dialogue(net::ByteLink& link) : link_(link) {}

    // Sends command (without its CR) and reads to its final result. Only
    // lines beginning with expect count as its answer (any line that is not
    // the modem's own when expect is empty); withData takes the line after
    // each of them too (a listed message's PDU).
    Answer command(std::string_view command, Duration time, std::string_view expect = {},
                   bool withData = false);
    // After the prompt: the PDU and Ctrl+Z, then the answer beginning +CMGS.
    Answer submit(std::string_view pdu, Duration time);
    // Reads what the modem says of its own accord for so long, or until a
    // status report arrives; false when the link failed.
    bool listen(Duration time);

    // The PDUs of the status reports (+CDS) set aside so far, taken.
    std::vector<std::string> takeReports();

private:
    enum class Read { Line, Prompt, Timeout, Broken, Garbled };
    Read readLine(std::string& line, std::chrono::steady_clock::time_point deadline,
                  bool promptEnds);
    // A line the modem sent of its own accord: set aside (true).
    bool setAside(const std::string& line, std::chrono::steady_clock::time_point deadline);
    Answer answer(std::chrono::steady_clock::time_point deadline, std::string_view expect,
                  bool withData, bool promptEnds);

    net::ByteLink& link_;
    std::string buffer_;
    std::string echo_;  // what the modem echoes back while echo is on
    std::vector<std::string> reports_;
};

}  // namespace gates::at
