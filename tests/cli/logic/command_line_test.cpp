/*
 * Checks how the command's arguments become a request, a usage error, or a call for help or the
 * version, using the program's real gate table. Parsing yields exactly one of these outcomes, so a
 * test first asks which one it holds and then reads it. The last test compares the manual page
 * with the same table, so a new gate must be added to the page too.
 */
#include "cli/logic/command_line.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

cli::Parsed parsed(std::vector<std::string> args) {
    return cli::parse(args, gates::gateTable());
}

TEST(CommandLine, OptionsInBothFormsAndTheNumber) {
    // Covers both "--gate=orbis" and "--subject Тема". The "--" ends the options, so the dash
    // after it begins a phone number.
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
    EXPECT_EQ(r.maxParts, gates::kMostSmsUnasked);
    EXPECT_EQ(r.numbers, std::vector<std::string>{"-0501234567"});
    // Numbers may stand before the options. std::get throws if parsing gave anything but a
    // request, which fails the test.
    EXPECT_EQ(std::get<cli::Request>(parsed({"050", "051", "--to-file", "list.csv"})).numbers,
              (std::vector<std::string>{"050", "051"}));
    // A file of recipients is enough by itself: no number is needed beside it.
    EXPECT_EQ(std::get<cli::Request>(parsed({"--to-file=list.csv"})).toFile, "list.csv");
    EXPECT_EQ(std::get<cli::Request>(parsed({"--max-parts", "300", "050"})).maxParts, 300);
    EXPECT_EQ(std::get<cli::Request>(parsed({"--max-parts=1", "050"})).maxParts, 1);
}

// The table's gate names, as the command lists them.
std::string tableNames(const char* between = ", ") {
    // The separator goes before each name but the first, in table order, as the error message
    // expects.
    std::string names;
    for (const auto& row : gates::gateTable()) {
        names += (names.empty() ? "" : between) + std::string(row.name);
    }
    return names;
}

TEST(CommandLine, UsageErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message quotes the argument as typed. One empty number is an error even beside a good
    // one. For --max-parts, "20x" is refused for what follows its digits, and 99999999999 is more
    // than a 32-bit int can hold.
    const std::vector<Case> cases = {
        {{"--bogus", "050"}, "Неизвестный параметр: --bogus"},
        {{"--gate", "pigeon", "050"}, "Неизвестный шлюз: pigeon (есть: " + tableNames() + ")"},
        {{"050", "--text"}, "Параметру --text не задано значение"},
        {{"--quiet"}, "Не указан номер телефона"},
        {{"050", ""}, "Не указан номер телефона"},
        {{"--max-parts", "0", "050"},
         "Параметру --max-parts нужно целое число больше нуля, а не «0»"},
        {{"--max-parts=20x", "050"},
         "Параметру --max-parts нужно целое число больше нуля, а не «20x»"},
        {{"--max-parts", "99999999999", "050"},
         "Параметру --max-parts нужно целое число больше нуля, а не «99999999999»"},
        {{"050", "--max-parts"}, "Параметру --max-parts не задано значение"},
    };
    for (const auto& c : cases) {
        auto result = parsed(c.args);
        // Fatal, because reading the message from another outcome would throw.
        ASSERT_TRUE(std::holds_alternative<cli::UsageError>(result)) << c.message;
        EXPECT_EQ(std::get<cli::UsageError>(result).message, c.message);
    }
    // Arguments are taken from left to right: the unknown option ends the parse before --help is
    // seen, while in the reverse order help wins.
    EXPECT_TRUE(std::holds_alternative<cli::ShowHelp>(parsed({"--bogus", "--help"})) == false);
    EXPECT_TRUE(std::holds_alternative<cli::ShowHelp>(parsed({"--help", "--bogus"})));
    EXPECT_TRUE(std::holds_alternative<cli::ShowVersion>(parsed({"--version"})));
}

// The manual page lists the gates --help lists, every row of the table.
TEST(CommandLine, TheManualPageNamesEveryGateOfTheTable) {
    std::ifstream page(std::string(PARLINO_SOURCE_DIR) + "/docs/man/parlino-send.1.in");
    std::stringstream text;
    text << page.rdbuf();
    const std::string all = text.str();
    const std::string option = ".BI \\-\\-gate \" name\"\n";
    const auto from = all.find(option);
    // Also stops the test when the page could not be opened, as its text is then empty.
    ASSERT_NE(from, std::string::npos);
    // The entry runs to the next .TP, or to the end of the page if there is none.
    const std::string entry = all.substr(from, all.find(".TP", from) - from);
    std::vector<std::string> named;
    // Matches a whole line such as ".BR orbis ," and keeps "orbis". Only lowercase letters count
    // as a name, so a gate with a digit or a hyphen in its name needs a wider pattern.
    const std::regex bold(R"(^\.BR ([a-z]+) [,.]$)", std::regex::multiline);
    for (auto it = std::sregex_iterator(entry.begin(), entry.end(), bold);
         it != std::sregex_iterator(); ++it) {
        named.push_back((*it)[1]);
    }
    std::vector<std::string> rows;
    for (const auto& row : gates::gateTable()) {
        rows.push_back(row.name);
    }
    // Compares order as well as names.
    EXPECT_EQ(named, rows) << entry;
}

}  // namespace
