/*
 * Checks how command-line arguments become one of four results: a request, a usage error, help or
 * version. A small helper runs the parser with the program's own gate table, and the tests inspect
 * which alternative came back and what it holds.
 */
#include "cli/logic/command_line.h"

#include <gtest/gtest.h>

namespace {

cli::Parsed parsed(std::vector<std::string> args) {
    return cli::parse(args, gates::gateTable());
}

TEST(CommandLine, OptionsInBothFormsAndTheNumber) {
    // Values are given both after "=" and as the next argument. The "--" ends the options, so the
    // number may begin with a dash.
    auto result = parsed({"--gate=orbis", "--subject", "Тема", "--no-cyrillic", "--translit",
                          "--text", "-x-", "--dry-run", "--json", "--", "-0501234567"});
    ASSERT_TRUE(std::holds_alternative<cli::Request>(result));
    const auto& r = std::get<cli::Request>(result);
    EXPECT_EQ(r.gate, "orbis");
    EXPECT_EQ(r.subject, "Тема");
    EXPECT_EQ(r.cyrillic, false);
    EXPECT_TRUE(r.translit);
    EXPECT_EQ(r.text, "-x-");  // a value is taken as it stands, dash or not
    EXPECT_TRUE(r.dryRun && r.json && !r.quiet);
    EXPECT_FALSE(r.operatorName);
    EXPECT_EQ(r.number, "-0501234567");
}

TEST(CommandLine, UsageErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--bogus", "050"}, "Неизвестный параметр: --bogus"},
        {{"--gate", "pigeon", "050"}, "Неизвестный шлюз: pigeon (есть: email, kyivstar, orbis)"},
        {{"050", "--text"}, "Параметру --text не задано значение"},
        {{"--quiet"}, "Не указан номер телефона"},
        {{"050", "051"}, "Лишний аргумент: 051 (номер указывается один)"},
    };
    for (const auto& c : cases) {
        auto result = parsed(c.args);
        // Stops the test before std::get, which would throw on another alternative.
        ASSERT_TRUE(std::holds_alternative<cli::UsageError>(result)) << c.message;
        EXPECT_EQ(std::get<cli::UsageError>(result).message, c.message);
    }
    // Arguments are handled from left to right: an unknown option before --help is an error, while
    // --help first settles the result and the rest is ignored.
    EXPECT_TRUE(std::holds_alternative<cli::ShowHelp>(parsed({"--bogus", "--help"})) == false);
    EXPECT_TRUE(std::holds_alternative<cli::ShowHelp>(parsed({"--help", "--bogus"})));
    EXPECT_TRUE(std::holds_alternative<cli::ShowVersion>(parsed({"--version"})));
}

}  // namespace
