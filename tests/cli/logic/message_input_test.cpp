/*
 * Checks how input becomes message text and how a send result becomes JSON: bytes in UTF-8 or
 * Windows-1251 turn into UTF-8 text with CRLF line breaks, and a result turns into a single line
 * with its strings escaped.
 */
#include "cli/logic/message_input.h"

#include <gtest/gtest.h>

#include "cli/logic/send_result.h"

namespace {

TEST(MessageInput, EncodingsAndLineBreaks) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"Привет?\n", "Привет?"},
        {"\xCF\xF0\xE8\xE2\xE5\xF2\r\n", "Привет"},  // Windows-1251
        {"a\nb\n\n", "a\r\nb\r\n"},                  // only one final break goes
        {"日本 ok € 🇺🇦\n", "日本 ok € 🇺🇦"},          // whole, nothing replaced
        {"\n", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cli::messageFrom(c.bytes).text, c.text) << c.bytes;
    }
    // CF F0 E8 is no valid UTF-8, so an argument gets the same Windows-1251 reading as piped
    // input.
    EXPECT_EQ(cli::argumentText("\xCF\xF0\xE8"), "При");
    EXPECT_EQ(cli::argumentText("Zürich"), "Zürich");
}

TEST(SendResult, JsonEscapesAndTellsTheFailedPart) {
    cli::SendResult r{"email", 1, 3, false, false, 2, "Ошибка \"SMTP\"", "554 no\r\n", {}};
    r.notes.push_back({"state", "\x01"});
    EXPECT_EQ(cli::toJson(r),
              "{\"gate\":\"email\",\"sent\":1,\"total\":3,\"dryRun\":false,\"stopped\":false,"
              "\"failedPart\":2,\"failure\":\"Ошибка \\\"SMTP\\\"\",\"detail\":\"554 no\\r\\n\","
              "\"notes\":[{\"kind\":\"state\",\"value\":\"\\u0001\"}]}");
}

}  // namespace
