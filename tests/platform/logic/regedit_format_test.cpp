#include "platform/logic/regedit_format.h"

#include <gtest/gtest.h>

#include <random>

#include "support/settings_file.h"

namespace {

constexpr const char* kPath = "HKEY_LOCAL_MACHINE\\Software\\Parlino";

std::string withHeader(std::string_view body) {
    return kSettingsHeader + std::string(body);
}

}  // namespace

TEST(RegeditFormat, WritesTheLayoutRegeditImports) {
    RegKey key;
    key.set("LastPhone", std::string("0501234567"));
    key.set("Gate", std::uint32_t{10});
    key.set("Pass", RegKey::Binary{"\x4a\x0f\x9c"});
    key.set("Path", std::string("C:\\\"x\""));
    EXPECT_EQ(regedit::format(key, kPath),
              "REGEDIT4\r\n\r\n"
              "[HKEY_LOCAL_MACHINE\\Software\\Parlino]\r\n"
              "\"LastPhone\"=\"0501234567\"\r\n"
              "\"Gate\"=dword:0000000a\r\n"
              "\"Pass\"=hex:4a,0f,9c\r\n"
              "\"Path\"=\"C:\\\\\\\"x\\\"\"\r\n"
              "\r\n");
}

class RegeditStringRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(RegeditStringRoundTrip, ComesBackAsWritten) {
    RegKey key;
    key.set("Before", std::uint32_t{0xffffffff});
    key.set(GetParam(), GetParam());
    key.set("Blob", RegKey::Binary{GetParam()});
    key.set("After", std::string("end"));
    std::string text = regedit::format(key, kPath);
    // The value never adds a line of its own: header, blank, key, four values, blank.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8);
    auto parsed = regedit::parse(text, kPath);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, key);
}

INSTANTIATE_TEST_SUITE_P(Tricky, RegeditStringRoundTrip,
                         testing::Values(std::string(""), std::string("\""), std::string("\\"),
                                         std::string("\\\""), std::string("a\\\\\"\"b\\"),
                                         std::string("\"=\"x\""), std::string("[HKEY_X]"),
                                         std::string("\xCF\xE0\xF0\xEE\xEB\xFC \xB8\xA8"),
                                         std::string("\xFF\xFF\xFF"), std::string(" lead trail "),
                                         std::string(";not a comment"), std::string("=hex:\\")));

TEST(RegeditFormat, LineBreaksAndNulsInATextCannotBreakTheFile) {
    RegKey key;
    key.set("Multi", std::string("one\r\n\"Gate\"=dword:00000007\r\n[HKEY_X]\n\0tail"));
    key.set("Long", std::string(300, '\n'));
    key.set("Bad\r\nName", std::string("dropped"));
    key.set("Gate", std::uint32_t{1});
    std::string text = regedit::format(key, kPath);
    for (std::string_view line : {"\"Gate\"=dword:00000007", "[HKEY_X]", "dropped"}) {
        EXPECT_EQ(text.find(line), std::string::npos) << line;
    }
    auto parsed = regedit::parse(text, kPath);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->string("Multi"), key.string("Multi"));
    EXPECT_EQ(parsed->string("Long"), key.string("Long"));
    EXPECT_EQ(parsed->dword("Gate"), 1u);
    EXPECT_EQ(parsed->values().size(), 3u);
}

TEST(RegeditFormat, LongBinaryWrapsAndReadsBack) {
    std::string bytes;
    for (int i = 0; i < 200; ++i) {
        bytes += static_cast<char>(i * 7);
    }
    RegKey key;
    key.set("Pass", RegKey::Binary{bytes});
    std::string text = regedit::format(key, kPath);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        EXPECT_LE(end - start, 80u);
    }
    EXPECT_EQ(regedit::parse(text, kPath), key);
}

TEST(RegeditParse, ReadsWhatRegeditExports) {
    std::string text =
        "REGEDIT4\r\n"
        "\r\n"
        "; exported\r\n"
        "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
        "\"LastPhone\"=\"other key\"\r\n"
        "\r\n"
        "[hkey_local_machine\\SOFTWARE\\parlino]\r\n"
        "@=\"default\"\r\n"
        "\"LastPhone\"=\"0501234567\"\r\n"
        "\"Gate\"=DWORD:0000000A\r\n"
        "\"Pass\"=hex:01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,16,17,\\\r\n"
        "  18,19,1a,1b,1C,1D\r\n"
        "\"Multi\"=hex(7):61,00,62,00,00\r\n"
        "\"Line\"=hex(1):61,0d,0a,62,00\r\n"
        "\"Gone\"=-\r\n"
        "\"Empty\"=hex:\r\n"
        "\"Spaced\" = \"x\"   \n"
        "\"lastphone\"=\"0507654321\"\r\n";
    auto key = regedit::parse(text, kPath);
    ASSERT_TRUE(key);
    std::string pass;
    for (int i = 1; i <= 0x1d; ++i) {
        pass += static_cast<char>(i);
    }
    RegKey expected;
    expected.set("LastPhone", std::string("0507654321"));
    expected.set("Gate", std::uint32_t{10});
    expected.set("Pass", RegKey::Binary{pass});
    expected.set("Line", std::string("a\r\nb"));
    expected.set("Empty", RegKey::Binary{});
    expected.set("Spaced", std::string("x"));
    EXPECT_EQ(*key, expected);
}

TEST(RegeditParse, AnEmptyKeySectionOrNoneIsAnEmptyKey) {
    EXPECT_EQ(regedit::parse("REGEDIT4\r\n", kPath), RegKey{});
    EXPECT_EQ(regedit::parse(withHeader(""), kPath), RegKey{});
    EXPECT_EQ(regedit::parse("\r\nREGEDIT4", kPath), RegKey{});
}

class RegeditGarbage : public testing::TestWithParam<std::string> {};

TEST_P(RegeditGarbage, IsRefused) {
    EXPECT_FALSE(regedit::parse(GetParam(), kPath));
}

INSTANTIATE_TEST_SUITE_P(
    Broken, RegeditGarbage,
    testing::Values(std::string(""), std::string("REGEDIT5\r\n"),
                    std::string("Windows Registry Editor Version 5.00\r\n"),
                    std::string("\xEF\xBB\xBFREGEDIT4\r\n"), std::string("REGEDIT4\r\n\"A\"=\"b\""),
                    withHeader("\"A\"=\"unterminated\r\n"), withHeader("\"A\"=\"b\" junk\r\n"),
                    withHeader("\"A\"=\"bad \\n escape\"\r\n"), withHeader("\"A\"\r\n"),
                    withHeader("A=\"b\"\r\n"), withHeader("\"A\"=dword:\r\n"),
                    withHeader("\"A\"=dword:123456789\r\n"), withHeader("\"A\"=dword:12g4\r\n"),
                    withHeader("\"A\"=hex:4a,,0f\r\n"), withHeader("\"A\"=hex:4a0f\r\n"),
                    withHeader("\"A\"=hex:zz\r\n"), withHeader("\"A\"=hex:4a,\\\r\n"),
                    withHeader("\"A\"=hex(:4a\r\n"), withHeader("\"A\"=hex(x):4a\r\n"),
                    withHeader("\"A\"=qword:1\r\n"), withHeader("[unclosed\r\n"),
                    withHeader("\"A\"=\"b\0c\"\r\n"), withHeader("garbage\r\n")));

TEST(RegeditParse, RandomBytesNeverCrash) {
    std::mt19937 random(2024);
    std::string seed = withHeader("\"Pass\"=hex:4a,0f,\\\r\n  9c\r\n\"A\"=\"x\\\\\"\r\n");
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        for (int n = 0; n < 1 + round % 8; ++n) {
            text[random() % text.size()] = static_cast<char>(random());
        }
        if (round % 3 == 0) {
            text.resize(random() % text.size());
        }
        if (auto key = regedit::parse(text, kPath)) {
            EXPECT_LE(key->values().size(), 2u);
        }
    }
}
