#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// SMTP replies read from bytes as they arrive, however they are split: a
// reply of one line ("250 ok") or of several ("250-first" ... "250 last").
// Lines may end in CR LF or in LF alone.
namespace smtp {

inline constexpr std::size_t kMaxLineLength = 512;  // without the line end
inline constexpr std::size_t kMaxReplyLines = 100;

struct Reply {
    int code = 0;
    std::vector<std::string> lines;  // the text after each line's code
};

class ReplyReader {
public:
    enum class Status {
        Incomplete,  // more bytes are needed
        Complete,    // a reply was taken out of the bytes
        Broken,      // the peer broke the protocol; the reader stays broken
    };

    void feed(std::string_view bytes);
    // Takes the next whole reply out of the bytes fed so far.
    Status next(Reply& reply);
    // Bytes fed but not yet part of a taken reply.
    std::size_t pending() const { return buffer_.size(); }

private:
    std::string buffer_;
    bool broken_ = false;
};

}  // namespace smtp
