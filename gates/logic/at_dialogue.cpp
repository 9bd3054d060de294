#include "gates/logic/at_dialogue.h"

#include <algorithm>
#include <array>

namespace gates::at {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLongestLine = 4096;
constexpr std::size_t kMostLines = 1000;
constexpr Duration kWriteTime = std::chrono::seconds(5);
constexpr char kCtrlZ = 0x1A;

// What modems say of their own accord: a call, a network or SIM event, a
// message arriving (its PDU on the next line where it is given whole).
constexpr std::array<std::string_view, 19> kUnsolicited{
    "RING",    "+CRING:", "+CLIP:", "+CMTI:", "+CDSI:",    "+CBMI:", "+CREG:",
    "+CGREG:", "+CEREG:", "+CUSD:", "+CIEV:", "+CSSI:",    "+CSSU:", "+CTZV:",
    "+CTZE:",  "+CTZR:",  "+PACSP", "+STIN:", "NO CARRIER"};

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// "+CREG: 0,1" answers AT+CREG?; "+CREG: 1" or "+CREG: 1,"00AB","1F2E""
// is the modem's own news of the network.
bool answersRegistration(std::string_view line) {
    const auto colon = line.find(':');
    const std::string_view rest = line.substr(colon + 1);
    const auto comma = rest.find(',');
    if (comma == std::string_view::npos) {
        return false;
    }
    std::string_view second = trimmed(rest.substr(comma + 1));
    second = second.substr(0, second.find(','));
    return !second.empty() && second.find_first_not_of("0123456789") == std::string_view::npos;
}

bool isRegistration(std::string_view prefix) {
    return prefix == "+CREG:" || prefix == "+CGREG:" || prefix == "+CEREG:";
}

Answer ended(Answer::End end) {
    Answer a;
    a.end = end;
    return a;
}

// "+CMS ERROR: 330" or, where the modem speaks words, "+CME ERROR: SIM busy".
Answer errorAnswer(Answer::End end, std::string_view rest) {
    Answer a = ended(end);
    const std::string_view words = trimmed(rest);
    if (!words.empty() && words.size() <= 5 &&
        words.find_first_not_of("0123456789") == std::string_view::npos) {
        a.code = std::stoi(std::string(words));
    } else {
        a.words = std::string(words);
    }
    return a;
}

}  // namespace

std::string afterColon(const std::string& line) {
    const auto colon = line.find(':');
    std::string rest = colon == std::string::npos ? line : line.substr(colon + 1);
    const auto start = rest.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : rest.substr(start);
}

Dialogue::Read Dialogue::readLine(std::string& line, Clock::time_point deadline, bool promptEnds) {
    for (;;) {
        const auto start = buffer_.find_first_not_of("\r\n");
        buffer_.erase(0, start == std::string::npos ? buffer_.size() : start);
        if (promptEnds && buffer_.starts_with('>')) {
            buffer_.erase(0, buffer_.starts_with("> ") ? 2 : 1);
            return Read::Prompt;
        }
        const auto end = buffer_.find_first_of("\r\n");
        if (end != std::string::npos) {
            line = buffer_.substr(0, end);
            buffer_.erase(0, end);
            std::erase(line, kCtrlZ);
            return Read::Line;
        }
        if (buffer_.size() > kLongestLine) {
            buffer_.clear();
            return Read::Garbled;
        }
        const auto left = std::chrono::duration_cast<Duration>(deadline - Clock::now());
        if (left <= Duration::zero()) {
            return Read::Timeout;
        }
        if (!link_.readSome(buffer_, left)) {
            return link_.error() == net::NetError::Timeout ? Read::Timeout : Read::Broken;
        }
    }
}

bool Dialogue::setAside(const std::string& line, Clock::time_point deadline) {
    const bool report = startsWith(line, "+CDS:");
    if (report || startsWith(line, "+CMT:") || startsWith(line, "+CBM:")) {
        std::string data;
        if (readLine(data, deadline, false) == Read::Line && report) {
            reports_.push_back(std::string(trimmed(data)));
        }
        return true;
    }
    // "^RSSI:", "^BOOT:" and the like: a maker's own news.
    return line.starts_with('^') ||
           std::any_of(kUnsolicited.begin(), kUnsolicited.end(),
                       [&line](std::string_view p) { return startsWith(line, p); });
}

Answer Dialogue::answer(Clock::time_point deadline, std::string_view expect, bool withData,
                        bool promptEnds) {
    Answer result;
    for (;;) {
        std::string raw;
        switch (readLine(raw, deadline, promptEnds)) {
            case Read::Prompt:
                result.end = Answer::End::Prompt;
                return result;
            case Read::Timeout:
                result.end = Answer::End::Timeout;
                return result;
            case Read::Broken:
                result.end = Answer::End::Broken;
                return result;
            case Read::Garbled:
                result.end = Answer::End::Garbled;
                return result;
            case Read::Line:
                break;
        }
        const std::string line(trimmed(raw));
        if (line.empty() || line == echo_) {
            continue;
        }
        if (line == "OK") {
            result.end = Answer::End::Ok;
            return result;
        }
        if (line == "ERROR" || line == "COMMAND NOT SUPPORT") {
            return ended(Answer::End::Error);
        }
        if (startsWith(line, "+CMS ERROR:")) {
            return errorAnswer(Answer::End::CmsError, std::string_view(line).substr(11));
        }
        if (startsWith(line, "+CME ERROR:")) {
            return errorAnswer(Answer::End::CmeError, std::string_view(line).substr(11));
        }
        if (result.lines.size() >= kMostLines) {
            return ended(Answer::End::Garbled);
        }
        const bool ours = !expect.empty() && startsWith(line, expect) &&
                          (!isRegistration(expect) || answersRegistration(line));
        if (ours) {
            result.lines.push_back(line);
            std::string data;
            if (withData && readLine(data, deadline, false) == Read::Line) {
                result.lines.emplace_back(trimmed(data));
            }
            continue;
        }
        if (!setAside(line, deadline) && expect.empty()) {
            result.lines.push_back(line);
        }
    }
}

Answer Dialogue::command(std::string_view command, Duration time, std::string_view expect,
                         bool withData) {
    const auto deadline = Clock::now() + time;
    echo_ = std::string(command);
    if (!link_.writeAll(std::string(command) + "\r", kWriteTime)) {
        return ended(Answer::End::Broken);
    }
    return answer(deadline, expect, withData, startsWith(command, "AT+CMGS="));
}

Answer Dialogue::submit(std::string_view pdu, Duration time) {
    const auto deadline = Clock::now() + time;
    echo_ = std::string(pdu);
    if (!link_.writeAll(std::string(pdu) + kCtrlZ, kWriteTime)) {
        return ended(Answer::End::Broken);
    }
    return answer(deadline, "+CMGS:", false, false);
}

bool Dialogue::listen(Duration time) {
    const auto deadline = Clock::now() + time;
    while (reports_.empty()) {
        std::string line;
        switch (readLine(line, deadline, false)) {
            case Read::Line:
                setAside(std::string(trimmed(line)), deadline);
                break;
            case Read::Broken:
                return false;
            default:
                return true;
        }
    }
    return true;
}

std::vector<std::string> Dialogue::takeReports() {
    std::vector<std::string> taken;
    taken.swap(reports_);
    return taken;
}

}  // namespace gates::at
