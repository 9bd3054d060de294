// Any bytes from a mail server, in any pieces: the replies read are the same
// as from the bytes at once, the reader holds no more than the lines of one
// reply and the start of the next line, and once broken it stays broken.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "net/logic/smtp_reply.h"
#include "pieces.h"

namespace {

using smtp::ReplyReader;
using Status = ReplyReader::Status;

struct Outcome {
    std::vector<smtp::Reply> replies;
    Status last = Status::Incomplete;

    bool operator==(const Outcome& other) const {
        if (last != other.last || replies.size() != other.replies.size()) {
            return false;
        }
        for (std::size_t i = 0; i < replies.size(); ++i) {
            if (replies[i].code != other.replies[i].code ||
                replies[i].lines != other.replies[i].lines) {
                return false;
            }
        }
        return true;
    }
};

void require(bool holds, const char* what) {
    fuzz::require(holds, "smtp reply", what);
}

// Takes every reply the bytes fed so far (`fed`) complete.
void drain(ReplyReader& reader, std::string_view fed, Outcome& out) {
    for (;;) {
        smtp::Reply reply;
        Status status = reader.next(reply);
        if (out.last == Status::Broken) {
            require(status == Status::Broken, "a broken reader read on");
        }
        out.last = status;
        if (status != Status::Complete) {
            break;
        }
        require(reply.code >= 100 && reply.code <= 599, "a code out of range");
        require(!reply.lines.empty() && reply.lines.size() <= smtp::kMaxReplyLines,
                "a reply of no lines or of too many");
        for (const auto& line : reply.lines) {
            require(line.size() + 4 <= smtp::kMaxLineLength, "a line too long");
        }
        out.replies.push_back(std::move(reply));
    }
    if (out.last == Status::Incomplete) {
        // What is held is the end of what came: lines of the reply still open
        // and the start of one more.
        require(reader.pending() <= fed.size(), "more held than came");
        std::string_view held = fed.substr(fed.size() - reader.pending());
        std::size_t lastEnd = held.rfind('\n');
        std::size_t open =
            lastEnd == std::string_view::npos ? held.size() : held.size() - lastEnd - 1;
        require(open <= smtp::kMaxLineLength + 1, "more held of a line than the longest line");
        require(static_cast<std::size_t>(std::count(held.begin(), held.end(), '\n')) <=
                    smtp::kMaxReplyLines,
                "more lines held than a reply can have");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::pieces(data, size);

    ReplyReader whole;
    Outcome atOnce;
    whole.feed(input.bytes);
    drain(whole, input.bytes, atOnce);

    ReplyReader split;
    Outcome inPieces;
    std::size_t fed = 0;
    fuzz::feedInPieces(input.bytes, input.sizes, [&](std::string_view piece) {
        split.feed(piece);
        fed += piece.size();
        drain(split, input.bytes.substr(0, fed), inPieces);
    });
    drain(split, input.bytes, inPieces);
    require(inPieces == atOnce, "the pieces read otherwise than the bytes at once");
    return 0;
}
