/*
 * Cuts a stream of bytes into whole SMTP replies. feed appends to the buffer, and next scans it
 * from the start, erasing a reply's bytes only once its last line is there, so an unfinished reply
 * is read again on the following call. A malformed line, a changed code or too many lines breaks
 * the reader for good.
 */
#include "net/logic/smtp_reply.h"

namespace smtp {

namespace {

bool digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void ReplyReader::feed(std::string_view bytes) {
    if (!broken_) {
        buffer_.append(bytes);
    }
}

ReplyReader::Status ReplyReader::next(Reply& reply) {
    if (broken_) {
        return Status::Broken;
    }
    Reply read;
    std::size_t at = 0;
    for (;;) {
        std::size_t end = buffer_.find('\n', at);
        if (end == std::string::npos) {
            // An endless line would grow without bound.
            broken_ = buffer_.size() - at > kMaxLineLength + 1;
            return broken_ ? Status::Broken : Status::Incomplete;
        }
        std::string_view line(buffer_.data() + at, end - at);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        bool wellFormed = line.size() >= 3 && line.size() <= kMaxLineLength && line[0] >= '1' &&
                          line[0] <= '5' && digit(line[1]) && digit(line[2]) &&
                          (line.size() == 3 || line[3] == ' ' || line[3] == '-') &&
                          line.find('\0') == std::string_view::npos;
        int code = wellFormed ? (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0') : 0;
        // Lines of one reply must share its code, and the hundredth line is the last one taken: a
        // 101st breaks the reader.
        if (!wellFormed || (!read.lines.empty() && code != read.code) ||
            read.lines.size() == kMaxReplyLines) {
            broken_ = true;
            buffer_.clear();
            return Status::Broken;
        }
        read.code = code;
        read.lines.emplace_back(line.size() > 4 ? line.substr(4) : std::string_view());
        at = end + 1;
        // A bare code or a blank after it marks the last line, while "-" means more follow. Bytes
        // after the reply stay buffered for the next call.
        if (line.size() == 3 || line[3] == ' ') {
            buffer_.erase(0, at);
            reply = std::move(read);
            return Status::Complete;
        }
    }
}

}  // namespace smtp
