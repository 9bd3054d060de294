#include "net/logic/http_answer.h"

#include <algorithm>
#include <charconv>

#include "common/cp1251.h"
#include "common/trimmed.h"

namespace net {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "HTTP/" digit "." digit, a blank, three digits, then a blank and a reason or
// nothing.
std::optional<int> statusOf(std::string_view line) {
    if (line.size() < 12 || !line.starts_with("HTTP/") || !isDigit(line[5]) || line[6] != '.' ||
        !isDigit(line[7]) || line[8] != ' ' || !isDigit(line[9]) || !isDigit(line[10]) ||
        !isDigit(line[11]) || (line.size() > 12 && line[12] != ' ')) {
        return std::nullopt;
    }
    return (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
}

// The end of the header section (the position after its empty line), if it
// has arrived: lines end with CR LF or a lone LF.
// Only positions from `from` on are searched.
std::optional<std::size_t> headerEnd(std::string_view buffer, std::size_t from) {
    for (std::size_t pos = buffer.find('\n', from); pos != std::string_view::npos;
         pos = buffer.find('\n', pos + 1)) {
        if (pos + 1 < buffer.size() && buffer[pos + 1] == '\n') {
            return pos + 2;
        }
        if (pos + 2 < buffer.size() && buffer[pos + 1] == '\r' && buffer[pos + 2] == '\n') {
            return pos + 3;
        }
    }
    return std::nullopt;
}

}  // namespace

HttpAnswerReader::State HttpAnswerReader::fail(std::string fault) {
    fault_ = std::move(fault);
    state_ = State::Broken;
    return state_;
}

HttpAnswerReader::State HttpAnswerReader::feed(std::string_view bytes) {
    while (state_ == State::Reading && !bytes.empty()) {
        if (inBody_) {
            if (bodyLeft_) {
                std::size_t taken = std::min(*bodyLeft_, bytes.size());
                *bodyLeft_ -= taken;
                if (*bodyLeft_ == 0) {
                    state_ = State::Complete;
                }
            }
            return state_;
        }
        std::size_t before = header_.size();
        std::size_t room = kMaxHeaderBytes - before;
        header_.append(bytes.substr(0, room));
        // The empty line may begin up to two bytes before the new ones.
        auto end = headerEnd(header_, before >= 2 ? before - 2 : 0);
        if (!end) {
            if (header_.size() >= kMaxHeaderBytes) {
                return fail("header section too long");
            }
            return state_;
        }
        std::size_t used = *end - before;
        std::string section = header_.substr(0, *end);
        header_.clear();
        bytes.remove_prefix(used);
        if (parseHeaders(section) != State::Reading) {
            return state_;
        }
    }
    return state_;
}

HttpAnswerReader::State HttpAnswerReader::parseHeaders(std::string_view section) {
    std::size_t eol = section.find('\n');
    std::string_view statusLine = section.substr(0, eol);
    if (statusLine.ends_with('\r')) {
        statusLine.remove_suffix(1);
    }
    auto status = statusOf(statusLine);
    if (!status) {
        return fail("malformed status line");
    }
    std::optional<std::size_t> length;
    for (std::size_t start = eol + 1; start < section.size();) {
        std::size_t next = section.find('\n', start);
        std::string_view line = section.substr(start, next - start);
        start = next + 1;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            break;
        }
        auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            return fail("header line without a colon");
        }
        if (cp1251::equalIgnoringCase(trimmed(line.substr(0, colon)), "Content-Length")) {
            std::string_view value = trimmed(line.substr(colon + 1));
            std::size_t n = 0;
            auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (value.empty() || ec != std::errc() || p != value.data() + value.size() ||
                (length && *length != n)) {
                return fail("bad Content-Length");
            }
            length = n;
        }
    }
    if (*status < 200) {
        // An interim answer: the final one follows.
        return state_;
    }
    status_ = *status;
    inBody_ = true;
    bodyLeft_ = length;
    if (bodyLeft_ && *bodyLeft_ == 0) {
        state_ = State::Complete;
    }
    return state_;
}

HttpAnswerReader::State HttpAnswerReader::closed() {
    if (state_ != State::Reading) {
        return state_;
    }
    if (!inBody_) {
        return fail(header_.empty() ? "no answer" : "answer cut off in its headers");
    }
    if (bodyLeft_) {
        return fail("answer cut off in its body");
    }
    state_ = State::Complete;
    return state_;
}

}  // namespace net
