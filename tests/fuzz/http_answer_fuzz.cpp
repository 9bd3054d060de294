// Any bytes from a web gate or the phone, in any pieces, with or without the
// close after them: the verdict is the one the bytes at once give, once given
// it never changes, and the reader never holds more than a header section's
// worth, and the phone's reader no more besides than the room of its body.
#include <sanitizer/allocator_interface.h>

#include <cstdint>
#include <optional>
#include <string>

#include "net/logic/http_answer.h"
#include "pieces.h"

namespace {

using net::HttpAnswerReader;
using State = HttpAnswerReader::State;

// What the reader keeps between reads: the header bytes so far, grown at
// most to twice their size, and a short fault.
constexpr std::size_t kMostKept = 2 * HttpAnswerReader::kMaxHeaderBytes + 256;
// The phone's reading: the body within its room (grown at most to twice its
// size) and a chunk-size line.
constexpr std::size_t kBodyRoom = 4096;
constexpr std::size_t kMostKeptWithBody =
    kMostKept + 2 * kBodyRoom + 2 * HttpAnswerReader::kMaxChunkLine;

void require(bool holds, const char* what) {
    fuzz::require(holds, "http answer", what);
}

struct Verdict {
    State state = State::Reading;
    int status = 0;
    std::string fault;
    bool delivered = false;
    std::string body;

    bool operator==(const Verdict&) const = default;
};

Verdict verdictOf(const HttpAnswerReader& reader) {
    return {reader.state(), reader.status(), reader.fault(), reader.delivered(), reader.body()};
}

class Watched {
public:
    Watched(bool close, bool phone)
        : reader_(phone ? HttpAnswerReader::Reading{kBodyRoom, true} : HttpAnswerReader::Reading{}),
          close_(close),
          mostKept_(phone ? kMostKeptWithBody : kMostKept) {}

    void feed(std::string_view bytes) { check(reader_.feed(bytes)); }

    Verdict end() {
        if (close_) {
            check(reader_.closed());
        }
        return verdictOf(reader_);
    }

private:
    void check(State returned) {
        require(__sanitizer_get_current_allocated_bytes() - before_ <= mostKept_,
                "more memory kept than a header section and the body's room need");
        require(reader_.body().size() <= kBodyRoom, "a body kept beyond its room");
        require(returned == reader_.state(), "the state returned is not the state held");
        if (given_) {
            require(verdictOf(reader_) == *given_, "a verdict given changed");
        } else if (returned != State::Reading) {
            Verdict now = verdictOf(reader_);
            given_ = now;
            require(now.state == State::Broken ? !now.fault.empty()
                                               : now.status >= 200 && now.status <= 999,
                    "a verdict without its reason or status");
            require(now.delivered == (now.state == State::Complete && now.status < 400),
                    "delivered is not a complete answer below 400");
        }
    }

    std::size_t before_ = __sanitizer_get_current_allocated_bytes();
    HttpAnswerReader reader_;
    bool close_;
    std::size_t mostKept_;
    std::optional<Verdict> given_;
};

}  // namespace

// After the controls of the pieces: one byte whose low bit says whether the
// peer closes after the bytes, the next whether the phone's reader (a kept
// body, chunked framing) reads them; with its top four bits set, the three below
// them set a filler header after the first line of up to two and a half
// times the header limit, so that the limit is reached quickly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto input = fuzz::pieces(data, size);
    std::uint8_t control = input.bytes.empty() ? 0 : static_cast<std::uint8_t>(input.bytes[0]);
    std::string bytes(input.bytes.substr(input.bytes.empty() ? 0 : 1));
    if (std::size_t fill = control >= 0xf0 ? (control >> 1 & 0x7) * 23500 : 0; fill > 0) {
        std::size_t firstLine = bytes.find('\n');
        bytes.insert(firstLine == std::string::npos ? bytes.size() : firstLine + 1,
                     "X-Fill: " + std::string(fill, 'a') + "\r\n");
    }
    bool close = control & 1;
    bool phone = control & 2;

    Verdict atOnce;
    {
        Watched whole(close, phone);
        whole.feed(bytes);
        atOnce = whole.end();
    }

    Watched split(close, phone);
    fuzz::feedInPieces(bytes, input.sizes, [&](std::string_view piece) { split.feed(piece); });
    require(split.end() == atOnce, "the pieces gave another verdict than the bytes at once");
    return 0;
}
