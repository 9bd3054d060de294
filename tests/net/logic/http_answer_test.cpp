#include "net/logic/http_answer.h"

#include <gtest/gtest.h>

using namespace net;

namespace {

using State = HttpAnswerReader::State;

// Feeds the answer in pieces of `step` bytes, then closes when it is still
// being read.
HttpAnswerReader read(const std::string& answer, std::size_t step, bool close = true) {
    HttpAnswerReader reader;
    for (std::size_t i = 0; i < answer.size(); i += step) {
        reader.feed(std::string_view(answer).substr(i, step));
    }
    if (close) {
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
    const std::string big(100 * 1024, 'x');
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
        for (std::size_t step : {std::size_t{1}, std::size_t{7}, c.answer.size() + 1}) {
            auto reader = read(c.answer, step);
            EXPECT_EQ(reader.state(), c.state) << c.name << ", " << step << " bytes a read";
            EXPECT_EQ(reader.delivered(), c.delivered) << c.name;
            if (c.state == State::Complete) {
                EXPECT_EQ(reader.status(), c.status) << c.name;
            } else {
                EXPECT_FALSE(reader.fault().empty()) << c.name;
            }
        }
    }
}

TEST(HttpAnswer, CompleteOnceContentLengthBytesHaveComeWithoutWaitingForTheClose) {
    auto reader = read("HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\nabc", 2, false);
    EXPECT_EQ(reader.state(), State::Complete);
    EXPECT_TRUE(reader.delivered());
    EXPECT_EQ(read("HTTP/1.0 200 OK\r\n\r\nabc", 2, false).state(), State::Reading);
}

}  // namespace
