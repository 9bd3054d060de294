/*
 * Checks how cli::messageFrom turns raw input bytes into message text and a count of replaced
 * characters, and how cli::toJson writes a SendResult.
 */
#include "cli/logic/message_input.h"

#include <gtest/gtest.h>

#include "cli/logic/send_result.h"

namespace {

TEST(MessageInput, EncodingsLineBreaksAndReplacements) {
    struct Case {
        std::string bytes;
        std::string text;
        int replaced;
    };
    const std::vector<Case> cases = {
        {"Привет?\n", "\xCF\xF0\xE8\xE2\xE5\xF2?", 0},
        {"\xCF\xF0\xE8\xE2\xE5\xF2\r\n", "\xCF\xF0\xE8\xE2\xE5\xF2", 0},  // Windows-1251
        {"a\nb\n\n", "a\r\nb\r\n", 0},  // only one final break goes
        {"日本 ok €", "?? ok \x88", 2},
        {"\n", "", 0},
    };
    for (const auto& c : cases) {
        auto input = cli::messageFrom(c.bytes);
        EXPECT_EQ(input.text, c.text) << c.bytes;
        EXPECT_EQ(input.replaced, c.replaced) << c.bytes;
    }
}

TEST(SendResult, JsonEscapesAndTellsTheFailedPart) {
    cli::SendResult r{"email", 1, 3, false, false, 2, "Ошибка \"SMTP\"", "554 no\r\n", {}};
    // JSON allows no raw control character inside a string, so this one has to come out as an
    // escape.
    r.notes.push_back({"state", "\x01"});
    EXPECT_EQ(cli::toJson(r),
              "{\"gate\":\"email\",\"sent\":1,\"total\":3,\"dryRun\":false,\"stopped\":false,"
              "\"failedPart\":2,\"failure\":\"Ошибка \\\"SMTP\\\"\",\"detail\":\"554 no\\r\\n\","
              "\"notes\":[{\"kind\":\"state\",\"value\":\"\\u0001\"}]}");
}

}  // namespace
