/*
 * Drives HttpAnswerReader with canned HTTP answers, cut into pieces of several sizes, and checks
 * the state it ends in. Bytes go in through feed, an optional closed tells the reader that the
 * peer hung up, and then state, status, delivered, body and fault are read. The default reader
 * keeps no body and ignores transfer codings; the one built with a size limit keeps the body and
 * undoes chunked framing. Results must not depend on how the bytes were split.
 */
#include "net/logic/http_answer.h"

#include <gtest/gtest.h>

using namespace net;

namespace {

using State = HttpAnswerReader::State;

// Feeds the answer in pieces of `step` bytes, then closes when it is still
// being read.
HttpAnswerReader read(const std::string& answer, std::size_t step, bool close = true) {
    HttpAnswerReader reader;
    // The last piece may be shorter, since substr stops at the end of the text. The step must be
    // above zero or the loop would not advance; an empty answer feeds nothing at all.
    for (std::size_t i = 0; i < answer.size(); i += step) {
        reader.feed(std::string_view(answer).substr(i, step));
    }
    if (close) {
        // The close settles an answer still being read: without Content-Length it makes the body
        // complete, while in the middle of the headers or of a counted body it makes the answer
        // Broken.
        reader.closed();
    }
    return reader;
}

TEST(HttpAnswer, TheFinalStatusDecidesWhateverTheBytesPerRead) {
    struct Case {
        const char* name;
        std::string answer;
        State state;
        int status;
        bool delivered;
    };
    // 102400 bytes, used twice on purpose: as a body it is accepted, since this reader has no body
    // limit, but as a header value it must break the answer.
    const std::string big(100 * 1024, 'x');
    // A complete answer counts as delivered when its status is below 400, so 399 and the
    // unfollowed 302 are delivered while 400, 407 and 500 are not. An interim 100 is passed over
    // and the 404 behind it decides. Broken rows carry status 0 just to fill the field; it is not
    // compared.
    const Case cases[] = {
        {"200 with a body", "HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok", State::Complete, 200,
         true},
        {"399", "HTTP/1.0 399 Odd\r\n\r\n", State::Complete, 399, true},
        {"400", "HTTP/1.0 400 Bad Request\r\n\r\n", State::Complete, 400, false},
        {"407 from a proxy", "HTTP/1.0 407 Proxy Authentication Required\r\n\r\n", State::Complete,
         407, false},
        {"302 is not followed", "HTTP/1.0 302 Found\r\nLocation: http://x/\r\n\r\n",
         State::Complete, 302, true},
        {"no reason phrase", "HTTP/1.1 200\r\n\r\n", State::Complete, 200, true},
        {"LF-only line ends", "HTTP/1.0 500 Oops\nServer: t\n\nbody", State::Complete, 500, false},
        {"no Content-Length: read to the close", "HTTP/1.0 200 OK\r\n\r\n" + big, State::Complete,
         200, true},
        {"interim answer first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 No\r\n\r\n",
         State::Complete, 404, false},
        {"nothing at all", "", State::Broken, 0, false},
        {"cut before the status line ends", "HTTP/1.0 20", State::Broken, 0, false},
        {"cut in the headers", "HTTP/1.0 200 OK\r\nServer: x\r\n", State::Broken, 0, false},
        {"cut in the body", "HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\nabc", State::Broken, 0,
         false},
        {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", State::Broken, 0, false},
        {"status of two digits", "HTTP/1.0 20 OK\r\n\r\n", State::Broken, 0, false},
        {"header without a colon", "HTTP/1.0 200 OK\r\nBroken header\r\n\r\n", State::Broken, 0,
         false},
        {"bad Content-Length", "HTTP/1.0 200 OK\r\nContent-Length: x\r\n\r\n", State::Broken, 0,
         false},
        {"a 100 KB header", "HTTP/1.0 200 OK\r\nX: " + big + "\r\n\r\n", State::Broken, 0, false},
    };
    for (const auto& c : cases) {
        // One byte at a time splits every CR LF pair and every number. The last step is larger
        // than the answer, so everything comes in a single feed, and it stays above zero for the
        // empty answer too.
        for (std::size_t step : {std::size_t{1}, std::size_t{7}, c.answer.size() + 1}) {
            auto reader = read(c.answer, step);
            EXPECT_EQ(reader.state(), c.state) << c.name << ", " << step << " bytes a read";
            EXPECT_EQ(reader.delivered(), c.delivered) << c.name;
            if (c.state == State::Complete) {
                EXPECT_EQ(reader.status(), c.status) << c.name;
            } else {
                // A broken answer must also say why, whatever the wording.
                EXPECT_FALSE(reader.fault().empty()) << c.name;
            }
        }
    }
}

TEST(HttpAnswer, CompleteOnceContentLengthBytesHaveComeWithoutWaitingForTheClose) {
    // The fifth argument-free way to finish: the third counted byte completes the answer, and
    // closed is not called.
    auto reader = read("HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\nabc", 2, false);
    EXPECT_EQ(reader.state(), State::Complete);
    EXPECT_TRUE(reader.delivered());
    // With no length given, the same three bytes could still be followed by more, so the reader
    // goes on waiting for the close.
    EXPECT_EQ(read("HTTP/1.0 200 OK\r\n\r\nabc", 2, false).state(), State::Reading);
}

}  // namespace

// The phone gate's reading: the body kept within a room, chunked framing.
TEST(HttpAnswer, KeepsTheBodyHoweverItIsFramedWhateverTheBytesPerRead) {
    struct Case {
        const char* name;
        std::string answer;
        bool close;
        State state;
        std::string body;
    };
    // Its size is also the limit given to the reader, so this text fits exactly and one byte more
    // must fail.
    const std::string room(64, 'r');
    // Chunk sizes are hexadecimal and anything after a semicolon is ignored: 3 takes {"a and 2;x=y
    // takes "}, which join to {"a"}. Likewise A means 10 bytes, B means 11, and 40 means 64, which
    // fills the room so that the next one-byte chunk breaks it. Chunked is found in any letter
    // case in a list of codings and overrides Content-Length 99. Bytes after a counted body, such
    // as tail, are left out of it.
    const Case cases[] = {
        {"Content-Length", "HTTP/1.1 202 Accepted\r\nContent-Length: 5\r\n\r\n{\"a\"}tail", false,
         State::Complete, "{\"a\"}"},
        {"chunked",
         "HTTP/1.1 202 A\r\nTransfer-Encoding: "
         "chunked\r\n\r\n3\r\n{\"a\r\n2;x=y\r\n\"}\r\n0\r\n\r\n",
         false, State::Complete, "{\"a\"}"},
        {"chunked wins over Content-Length",
         "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: gzip, Chunked\r\n\r\n"
         "A\r\n0123456789\r\n0\r\nX-Trailer: t\r\n\r\n",
         false, State::Complete, "0123456789"},
        {"chunked with LF-only lines and upper-case hex",
         "HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\nB\n0123456789a\n0\n\n", false,
         State::Complete, "0123456789a"},
        {"another coding: until the close", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nzz",
         true, State::Complete, "zz"},
        {"until the close", "HTTP/1.1 500 E\r\n\r\n{\"message\":\"x\"}", true, State::Complete,
         "{\"message\":\"x\"}"},
        {"not closed yet", "HTTP/1.1 500 E\r\n\r\nabc", false, State::Reading, "abc"},
        {"just the room", "HTTP/1.1 200 OK\r\n\r\n" + room, true, State::Complete, room},
        {"beyond the room", "HTTP/1.1 200 OK\r\n\r\n" + room + "x", true, State::Broken, ""},
        {"chunks beyond the room",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n" + room + "\r\n1\r\nx\r\n",
         false, State::Broken, ""},
        {"cut in a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nab", true,
         State::Broken, ""},
        {"cut before the last chunk",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n", true, State::Broken,
         ""},
        {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false,
         State::Broken, ""},
        {"chunk size too large",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nfffffffffffffffffffff\r\n", false,
         State::Broken, ""},
        {"chunk not ended by a line break",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\nab\r\n", false, State::Broken,
         ""},
        {"endless chunk-size line",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1" + std::string(2000, ' '), false,
         State::Broken, ""},
    };
    for (const auto& c : cases) {
        for (std::size_t step : {std::size_t{1}, std::size_t{5}, c.answer.size() + 1}) {
            // The first value limits the kept body to 64 bytes; with the second set, chunked
            // framing is decoded.
            HttpAnswerReader reader({room.size(), true});
            for (std::size_t i = 0; i < c.answer.size(); i += step) {
                reader.feed(std::string_view(c.answer).substr(i, step));
            }
            // Rows with close unset must reach their state from the bytes alone. The row that is
            // not closed yet stays in Reading and still shows the part of the body that has come.
            if (c.close) {
                reader.closed();
            }
            EXPECT_EQ(reader.state(), c.state) << c.name << ", " << step << " bytes a read";
            // The body of a broken answer is not compared, so the empty strings in those rows
            // promise nothing about it.
            if (c.state != State::Broken) {
                EXPECT_EQ(reader.body(), c.body) << c.name << ", " << step << " bytes a read";
            } else {
                EXPECT_FALSE(reader.fault().empty()) << c.name;
            }
        }
    }
}

TEST(HttpAnswer, TheWebGatesReadingKeepsNoBodyAndTakesNoTransferCoding) {
    // To this reader the chunk lines are ordinary body bytes, so the zero chunk does not end the
    // answer and only the close does.
    auto reader = read("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 3, false);
    EXPECT_EQ(reader.state(), State::Reading);
    reader.closed();
    EXPECT_TRUE(reader.delivered());
    // Five body bytes were read, yet none are kept.
    EXPECT_EQ(reader.body(), "");
}
