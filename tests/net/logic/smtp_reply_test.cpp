/*
 * Checks ReplyReader, which gathers SMTP replies from bytes that arrive in arbitrary pieces. A
 * caller feeds bytes and then calls next until it reports Incomplete or Broken, since one feed may
 * finish several replies. The helpers here run that loop over whole texts with different piece
 * sizes, and the tables expect the same outcome for each size.
 */
#include "net/logic/smtp_reply.h"

#include <gtest/gtest.h>

using smtp::Reply;
using smtp::ReplyReader;
using Status = ReplyReader::Status;

namespace {

struct Outcome {
    std::vector<int> codes;  // of every complete reply, in order
    std::vector<std::vector<std::string>> lines;
    bool broken = false;
};

// Feeds bytes in chunks of the given size (0: all at once), taking every
// reply that completes.
Outcome readAll(const std::string& bytes, std::size_t chunk) {
    ReplyReader reader;
    Outcome out;
    // Zero means the whole text in one piece. For an empty text the step would be zero as well,
    // but then the loop never starts.
    std::size_t step = chunk == 0 ? bytes.size() : chunk;
    for (std::size_t at = 0; at < bytes.size() && !out.broken; at += step) {
        reader.feed(std::string_view(bytes).substr(at, step));
        Reply reply;
        // Drains the reader before more bytes go in: 250 ok and 354 go in one piece must give two
        // replies.
        for (Status s; (s = reader.next(reply)) != Status::Incomplete;) {
            if (s == Status::Broken) {
                out.broken = true;
                // Leaves only the inner loop; the broken flag then stops the feeding.
                break;
            }
            out.codes.push_back(reply.code);
            out.lines.push_back(reply.lines);
        }
    }
    return out;
}

// Builds one reply of n lines: the first n - 1 have a dash after the code and the last a blank, so
// 50 gives 49 continued lines and one that ends the reply.
std::string lines(int n, const std::string& code) {
    std::string out;
    for (int i = 1; i < n; ++i) {
        out += code + "-line " + std::to_string(i) + "\r\n";
    }
    return out + code + " last\r\n";
}

}  // namespace

TEST(SmtpReply, ReadsRepliesHoweverTheBytesArrive) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int> codes;
        bool broken;
    };
    // The limits are tested from the outside: 50 lines pass and 200 break, and a line of 600
    // letters breaks. The line without an end must break too instead of staying incomplete, or a
    // server could make the buffer grow without bound. The NUL row gives its length of 9 so that
    // the bytes after the NUL are kept.
    const Case cases[] = {
        {"one line", "220 ready\r\n", {220}, false},
        {"code alone", "250\r\n", {250}, false},
        {"several lines", "250-mx\r\n250-SIZE\r\n250 HELP\r\n", {250}, false},
        {"fifty lines", lines(50, "250"), {250}, false},
        {"two replies at once", "250 ok\r\n354 go\r\n", {250, 354}, false},
        {"LF line ends", "250-a\n250 b\n", {250}, false},
        {"incomplete", "250-a\r\n250 b", {}, false},
        {"non-digit code", "2x0 ok\r\n", {}, true},
        {"code out of range", "650 ok\r\n", {}, true},
        {"no separator", "250ok\r\n", {}, true},
        {"NUL", std::string("250 o\0k\r\n", 9), {}, true},
        {"code changes midway", "250-a\r\n251 b\r\n", {}, true},
        {"over-long line", "250 " + std::string(600, 'x') + "\r\n", {}, true},
        {"endless line", "250 " + std::string(5000, 'x'), {}, true},
        {"too many lines", lines(200, "250"), {}, true},
        {"empty line", "\r\n", {}, true},
    };
    for (const auto& c : cases) {
        for (std::size_t chunk : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
            Outcome out = readAll(c.bytes, chunk);
            EXPECT_EQ(out.codes, c.codes) << c.name << ", chunk " << chunk;
            EXPECT_EQ(out.broken, c.broken) << c.name << ", chunk " << chunk;
        }
    }
}

TEST(SmtpReply, KeepsTheTextOfEveryLine) {
    Outcome out = readAll("250-mx.example\r\n250-8BITMIME\r\n250 HELP\r\n", 1);
    ASSERT_EQ(out.lines.size(), 1u);
    // The code and the separator behind it are stripped from each line, including the last.
    EXPECT_EQ(out.lines[0], (std::vector<std::string>{"mx.example", "8BITMIME", "HELP"}));
}

TEST(SmtpReply, BrokenStaysBrokenAndHoldsNothing) {
    ReplyReader reader;
    reader.feed("2x0\r\n");
    Reply reply;
    EXPECT_EQ(reader.next(reply), Status::Broken);
    // A well-formed reply after the fault must not revive the reader, because the position in the
    // stream can no longer be relied on. Nothing pending shows that the new bytes were not stored
    // either.
    reader.feed("250 ok\r\n");
    EXPECT_EQ(reader.next(reply), Status::Broken);
    EXPECT_EQ(reader.pending(), 0u);
}
