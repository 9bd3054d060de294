/*
 * Parses an HTTP answer step by step as its bytes arrive in pieces of any size. feed() collects
 * bytes in header_ until the empty line is there, parseHeaders() then judges the section and picks
 * how the body is framed, and from there on the bytes go through feedBody(). What is unfinished
 * between two calls stays in the members, so a piece may end anywhere, even between CR and LF. The
 * first fault or the end of the body fixes the state, and later bytes are ignored. The caller must
 * report the peer's close through closed(), since some bodies end only there.
 */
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
    // The length is tested first, so the fixed positions after it exist. "HTTP/1.0 200" is exactly
    // 12 characters and passes without a reason.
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
    // A line break counts only with the empty line right behind it. If those bytes have not come
    // yet, nothing is found and a later call must look at this line break again.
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
    // One piece may hold an interim answer, the final headers and the start of the body; each
    // round takes one of these off the front.
    while (state_ == State::Reading && !bytes.empty()) {
        if (inBody_) {
            bytes.remove_prefix(feedBody(bytes));
            continue;
        }
        std::size_t before = header_.size();
        // Never 0 here: a header_ that fills up without an end fails below, and one with an end is
        // cleared.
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
        // The end is counted from the start of header_, which held bytes before this call. With 10
        // held and the end at 14, only 4 of the new bytes belong to the headers, and the rest is
        // body or the next answer.
        std::size_t used = *end - before;
        std::string section = header_.substr(0, *end);
        header_.clear();
        bytes.remove_prefix(used);
        // Still Reading means that a body or, after an interim answer, another header section
        // follows.
        if (parseHeaders(section) != State::Reading) {
            return state_;
        }
    }
    return state_;
}

// False once the answer is broken, so callers must stop counting then. body_ never grows beyond
// bodyRoom, so the subtraction cannot wrap.
bool HttpAnswerReader::keep(std::string_view bytes) {
    if (reading_.bodyRoom == 0) {
        return true;
    }
    if (bytes.size() > reading_.bodyRoom - body_.size()) {
        fail("answer body too long");
        return false;
    }
    body_.append(bytes);
    return true;
}

std::size_t HttpAnswerReader::feedBody(std::string_view bytes) {
    switch (framing_) {
        case Framing::Length: {
            std::size_t taken = std::min(bodyLeft_, bytes.size());
            // Only the bytes still due are kept: with 3 left and 5 given, 2 are dropped. The whole
            // piece is still reported as taken, so feed() does not offer them again.
            if (keep(bytes.substr(0, taken))) {
                bodyLeft_ -= taken;
                if (bodyLeft_ == 0) {
                    state_ = State::Complete;
                }
            }
            return bytes.size();
        }
        case Framing::Chunked:
            return feedChunked(bytes);
        case Framing::UntilClose:
            // No count can end this body; closed() completes it.
            keep(bytes);
            return bytes.size();
    }
    return bytes.size();
}

// Nothing is returned both for a line not yet whole and for one too long; the state tells them
// apart. Room covers the part already held in line_, the new bytes and the line break. A whole
// line comes back without its LF or CR LF.
std::optional<std::string> HttpAnswerReader::takeLine(std::string_view& bytes, std::size_t room) {
    std::size_t eol = bytes.find('\n');
    std::size_t taken = eol == std::string_view::npos ? bytes.size() : eol + 1;
    // The min keeps the subtraction from wrapping when line_ already holds more than room.
    if (taken > room - std::min(room, line_.size())) {
        fail("chunked body line too long");
        return std::nullopt;
    }
    line_.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    if (eol == std::string_view::npos) {
        return std::nullopt;
    }
    std::string line = std::move(line_);
    line_.clear();
    line.pop_back();
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

// Runs the cycle Size, Data, DataEnd and back to Size, until a size of 0 leads to Trailer. "5",
// "hello", an empty line, "0" and an empty line, each ended by a line break, give the body
// "hello". chunk_, bodyLeft_ and line_ carry the place over to the next call.
std::size_t HttpAnswerReader::feedChunked(std::string_view bytes) {
    const std::size_t given = bytes.size();
    while (state_ == State::Reading && !bytes.empty()) {
        if (chunk_ == Chunk::Data) {
            std::size_t taken = std::min(bodyLeft_, bytes.size());
            if (!keep(bytes.substr(0, taken))) {
                break;
            }
            bytes.remove_prefix(taken);
            bodyLeft_ -= taken;
            if (bodyLeft_ == 0) {
                chunk_ = Chunk::DataEnd;
            }
            continue;
        }
        // Each size line has a limit of its own, but all trailer lines share one, so endless short
        // trailers are refused too.
        const std::size_t room =
            chunk_ == Chunk::Trailer ? kMaxHeaderBytes - trailerBytes_ : kMaxChunkLine;
        const std::size_t before = bytes.size();
        auto line = takeLine(bytes, room);
        if (chunk_ == Chunk::Trailer) {
            trailerBytes_ += before - bytes.size();
        }
        if (!line) {
            // Either the bytes have run out or takeLine() has failed; the loop condition ends the
            // loop in both cases.
            continue;
        }
        if (chunk_ == Chunk::DataEnd) {
            if (!line->empty()) {
                fail("chunk not ended by a line break");
            }
            chunk_ = Chunk::Size;
        } else if (chunk_ == Chunk::Trailer) {
            if (line->empty()) {
                state_ = State::Complete;
            }
        } else {
            // Hexadecimal digits, then blanks or extensions after ";".
            std::string_view text = *line;
            // Without any other character the position is npos, and the substr for the size then
            // takes the whole line.
            std::size_t digits = text.find_first_not_of("0123456789abcdefABCDEF");
            std::string_view rest = digits == std::string_view::npos ? "" : text.substr(digits);
            std::string_view size = text.substr(0, digits);
            std::size_t n = 0;
            auto [p, ec] = std::from_chars(size.data(), size.data() + size.size(), n, 16);
            rest = trimmed(rest);
            // A size too large for size_t comes back as an error and is refused, not wrapped. "1a;
            // x=1" passes as 26, while "1a x" does not.
            if (size.empty() || ec != std::errc() || (!rest.empty() && rest.front() != ';')) {
                fail("bad chunk size");
            } else if (n == 0) {
                chunk_ = Chunk::Trailer;
            } else {
                bodyLeft_ = n;
                chunk_ = Chunk::Data;
            }
        }
    }
    // Bytes behind the last chunk, or behind a fault, count as taken and are dropped.
    return given;
}

// The section must end with its empty line, as headerEnd() cuts it; that is why the searches for a
// line break need no check for a miss.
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
    std::optional<bool> chunked;  // set by Transfer-Encoding: its last coding is chunked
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
            // The whole value must be digits, so "12a" and "12, 12" are refused. A repeated header
            // is accepted only with the same number, as two lengths would leave the body's end in
            // doubt.
            if (value.empty() || ec != std::errc() || p != value.data() + value.size() ||
                (length && *length != n)) {
                return fail("bad Content-Length");
            }
            length = n;
        } else if (reading_.chunked &&
                   cp1251::equalIgnoringCase(trimmed(line.substr(0, colon)), "Transfer-Encoding")) {
            std::string_view value = line.substr(colon + 1);
            // Only the last coding frames the body: "gzip, chunked" is chunked, "chunked, gzip" is
            // not.
            std::size_t comma = value.rfind(',');
            std::string_view last =
                trimmed(comma == std::string_view::npos ? value : value.substr(comma + 1));
            chunked = cp1251::equalIgnoringCase(last, "chunked");
        }
    }
    if (*status < 200) {
        // An interim answer: the final one follows.
        return state_;
    }
    status_ = *status;
    statusLine_ = statusLine;
    inBody_ = true;
    // A transfer coding wins over Content-Length; one that is not chunked
    // runs until the close.
    if (chunked) {
        framing_ = *chunked ? Framing::Chunked : Framing::UntilClose;
    } else if (length) {
        framing_ = Framing::Length;
        bodyLeft_ = *length;
        // An empty body has to complete here, since no further byte may come to run feedBody().
        if (bodyLeft_ == 0) {
            state_ = State::Complete;
        }
    }
    return state_;
}

// Completes only a body that runs until the close; a counted or chunked one still Reading has been
// cut short.
HttpAnswerReader::State HttpAnswerReader::closed() {
    if (state_ != State::Reading) {
        return state_;
    }
    if (!inBody_) {
        return fail(header_.empty() ? "no answer" : "answer cut off in its headers");
    }
    if (framing_ != Framing::UntilClose) {
        return fail("answer cut off in its body");
    }
    state_ = State::Complete;
    return state_;
}

}  // namespace net
