/*
 * Takes keys through regedit::format and regedit::parse and compares the results: exact text for
 * one layout, equality after a round trip, and hand-made files for parse alone. parse gets the
 * text, the path of the key to pick out and, in some cases, a list for the names of values it
 * could not read. An empty optional means the text as a whole was refused, while one bad value
 * line costs only that value. The shared path names no WOW6432Node, yet sections with it must be
 * found too.
 */
#include "platform/logic/regedit_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

#include "support/settings_file.h"
#include "support/win_bytes.h"

namespace {

constexpr const char* kPath = "HKEY_LOCAL_MACHINE\\Software\\Parlino";

// kSettingsHeader has to end inside the key's own section, since callers put value lines straight
// after it.
std::string withHeader(std::string_view body) {
    return kSettingsHeader + std::string(body);
}

}  // namespace

TEST(RegeditFormat, WritesTheLayoutRegeditImports) {
    RegKey key;
    key.set("LastPhone", std::string("0501234567"));
    key.set("Gate", std::uint32_t{10});
    key.set("Pass", RegKey::Binary{"\x4a\x0f\x9c"});
    // The six characters of this text include one backslash and two quotes; each gains a backslash
    // in front, so nine stand between the outer quotes of the expected line.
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
    // The same text serves as name and as data, so escaping is tested on both sides of the equals
    // sign; Before and After would show damage spilling into a neighbour.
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
    // A name cannot carry a line break, so format leaves this value out entirely; that is why
    // three values come back and not four.
    key.set("Bad\r\nName", std::string("dropped"));
    key.set("Gate", std::uint32_t{1});
    std::string text = regedit::format(key, kPath);
    // Written raw, the second line of Multi would read as a Gate of 7. None of these pieces may
    // stand in the file as plain text, and Gate still comes back as 1.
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
    // Walks the file line by line; end - start leaves out the line break, and adding 2 steps over
    // it. At about three characters a byte, 200 bytes need some 600, so the value must be split to
    // stay within 80.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        EXPECT_LE(end - start, 80u);
    }
    EXPECT_EQ(regedit::parse(text, kPath), key);
}

TEST(RegeditParse, ReadsWhatRegeditExports) {
    // The text mixes a foreign section before the wanted one, a path in other letter case,
    // mixed-case hex, a value continued after a backslash, spaces round an equals sign and a bare
    // line feed. The default value, the hex(7) list and the deletion mark leave nothing in the
    // key.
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
    // The later lastphone line wins over the earlier LastPhone, because names match in any letter
    // case.
    expected.set("LastPhone", std::string("0507654321"));
    expected.set("Gate", std::uint32_t{10});
    expected.set("Pass", RegKey::Binary{pass});
    // In a REGEDIT4 file hex(1) data has one byte a character: 61,0d,0a,62 is the text and the
    // closing 00 is dropped.
    expected.set("Line", std::string("a\r\nb"));
    expected.set("Empty", RegKey::Binary{});
    expected.set("Spaced", std::string("x"));
    EXPECT_EQ(*key, expected);
}

TEST(RegeditParse, AnEmptyKeySectionOrNoneIsAnEmptyKey) {
    EXPECT_EQ(regedit::parse("REGEDIT4\r\n", kPath), RegKey{});
    EXPECT_EQ(regedit::parse(withHeader(""), kPath), RegKey{});
    // A blank line may come before the header, and the last line needs no line break.
    EXPECT_EQ(regedit::parse("\r\nREGEDIT4", kPath), RegKey{});
}

class RegeditGarbage : public testing::TestWithParam<std::string> {};

// Refusal covers the whole file and not just a value: the header is absent, wrong or preceded by
// other bytes, a value comes before any section, a section line is not closed, a NUL sits in the
// text, or the encoding is broken.
TEST_P(RegeditGarbage, IsRefused) {
    EXPECT_FALSE(regedit::parse(GetParam(), kPath));
}

INSTANTIATE_TEST_SUITE_P(Broken, RegeditGarbage,
                         testing::Values(std::string(""), std::string("REGEDIT5\r\n"),
                                         std::string("\xEF\xBB\xBFREGEDIT4\r\n"),
                                         std::string("REGEDIT4\r\n\"A\"=\"b\""),
                                         withHeader("[unclosed\r\n"),
                                         withHeader(std::string("\"A\"=\"b\0c\"\r\n", 11)),
                                         // UTF-16LE cut in the middle of a character.
                                         std::string("\xFF\xFER\0E\0", 7)));

// A value line that cannot be read, between two good ones, costs only itself.
struct BadValue {
    std::string line;
    // The name parse reports. Where the name is empty, as in =zz, it is the whole line.
    std::string unread;
};

void PrintTo(const BadValue& c, std::ostream* os) {
    *os << c.line;
}

class RegeditBadValue : public testing::TestWithParam<BadValue> {};

TEST_P(RegeditBadValue, IsLeftOutAndNamed) {
    std::vector<std::string> unread;
    auto key = regedit::parse(withHeader("\"LastPhone\"=\"0501234567\"\r\n" + GetParam().line +
                                         "\r\n\"Tray\"=dword:00000001\r\n"),
                              kPath, &unread);
    ASSERT_TRUE(key);
    RegKey expected;
    expected.set("LastPhone", std::string("0501234567"));
    expected.set("Tray", std::uint32_t{1});
    EXPECT_EQ(*key, expected);
    EXPECT_EQ(unread, std::vector<std::string>{GetParam().unread});
}

// A dword of nine digits is one longer than 32 bits can hold; hex bytes need a comma between them,
// so 4a0f fails, and so does the gap in 4a,,0f; a backslash before n is not an accepted escape.
INSTANTIATE_TEST_SUITE_P(
    Broken, RegeditBadValue,
    testing::Values(BadValue{"\"Gate\"=dword:-1", "Gate"}, BadValue{"\"Pass\"=hex:zz,01", "Pass"},
                    BadValue{"\"Gate\"=dword:123456789", "Gate"},
                    BadValue{"\"A\"=\"unterminated", "A"}, BadValue{"\"A\"=\"b\" junk", "A"},
                    BadValue{"\"A\"=\"bad \\n escape\"", "A"}, BadValue{"\"A\"", "A"},
                    BadValue{"A=\"b\"", "A"}, BadValue{"\"A\"=dword:", "A"},
                    BadValue{"\"A\"=dword:12g4", "A"}, BadValue{"\"A\"=hex:4a,,0f", "A"},
                    BadValue{"\"A\"=hex:4a0f", "A"}, BadValue{"\"A\"=hex:zz", "A"},
                    // The next value's line does not continue broken hex data.
                    BadValue{"\"A\"=hex:4a,\\", "A"}, BadValue{"\"A\"=hex(:4a", "A"},
                    BadValue{"\"A\"=hex(x):4a", "A"}, BadValue{"\"A\"=qword:1", "A"},
                    BadValue{"garbage", "garbage"}, BadValue{"=zz", "=zz"},
                    BadValue{"\"\"=zz", "\"\"=zz"}));

TEST(RegeditParse, AValueReadElsewhereInTheFileIsNotUnread) {
    std::vector<std::string> unread;
    // Gate fails first and is read later under another spelling; Tray is read first, and its later
    // broken line neither erases the 1 nor gets reported. X belongs to a foreign section, whose
    // unreadable values are not collected.
    auto key = regedit::parse(withHeader("\"Gate\"=dword:zz\r\n\"gate\"=dword:00000001\r\n"
                                         "\"Tray\"=dword:00000001\r\n\"Tray\"=dword:zz\r\n"
                                         "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n\"X\"=zz\r\n"),
                              kPath, &unread);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->dword("Gate"), 1u);
    EXPECT_EQ(key->dword("Tray"), 1u);
    EXPECT_TRUE(unread.empty());
}

// Exports of the key as Windows' regedit writes them, by hand.
struct Export {
    const char* name;
    std::string text;
    std::vector<std::string> unread;
};

void PrintTo(const Export& c, std::ostream* os) {
    *os << c.name;
}

class RegeditExport : public testing::TestWithParam<Export> {};

TEST_P(RegeditExport, ReadsEveryValueItCan) {
    std::vector<std::string> unread;
    auto key = regedit::parse(GetParam().text, kPath, &unread);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->string("LastPhone"), "0501234567");
    // Text comes out in the single-byte form win makes, whichever encoding the file had.
    EXPECT_EQ(key->string("Provide"), win("Киевстар"));
    EXPECT_EQ(key->dword("Gate"), 1u);
    EXPECT_EQ(key->binary("Pass"), std::string("\x01\x00\x00\x00\xd0\x8c", 6));
    EXPECT_EQ(unread, GetParam().unread);
    EXPECT_FALSE(key->has("Other"));
}

// The values as regedit 5 writes them; hex(1) data is UTF-16LE there.
const char* const kVersion5Values =
    "\"LastPhone\"=\"0501234567\"\r\n"
    "\"Provide\"=\"Киевстар\"\r\n"
    "\"Gate\"=dword:00000001\r\n"
    "\"Pass\"=hex:01,00,00,00,d0,8c\r\n"
    "\"Line\"=hex(1):61,00,0d,00,0a,00,62,00,00,00\r\n";

// The section path comes with and without WOW6432Node and in varying letter case, and must match
// kPath each time. The nine digits of Tray overflow a dword, so only that case expects an unread
// name. In the cp1251 file the hex(1) data still has two bytes a character: that goes with the
// version header, not with the encoding of the file.
INSTANTIATE_TEST_SUITE_P(
    Windows, RegeditExport,
    testing::Values(
        Export{"utf16_wow64",
               utf16le((std::string("Windows Registry Editor Version 5.00\r\n\r\n"
                                    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Parlino]\r\n") +
                        kVersion5Values +
                        "\"Tray\"=dword:fffffffff\r\n\r\n"
                        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\Other]\r\n"
                        "\"Other\"=\"x\"\r\n\r\n")
                           .c_str()),
               {"Tray"}},
        Export{"utf16_native",
               utf16le((std::string("Windows Registry Editor Version 5.00\r\n\r\n"
                                    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Parlino]\r\n") +
                        kVersion5Values + "\r\n")
                           .c_str()),
               {}},
        Export{"cp1251",
               win((std::string("Windows Registry Editor Version 5.00\r\n\r\n"
                                "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\Parlino]\r\n") +
                    kVersion5Values + "\r\n")
                       .c_str()),
               {}},
        Export{
            "regedit4",
            win((kSettingsHeader + "\"LastPhone\"=\"0501234567\"\r\n\"Provide\"=\"Киевстар\"\r\n"
                                   "\"Gate\"=dword:00000001\r\n\"Pass\"=hex:01,00,00,00,d0,8c\r\n"
                                   "\"Line\"=hex(1):61,0d,0a,62,00\r\n")
                    .c_str()),
            {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegeditParse, AVersion5TextWithALineBreakComesBackWhole) {
    auto key = regedit::parse(utf16le((std::string("Windows Registry Editor Version 5.00\r\n\r\n"
                                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Parlino]\r\n") +
                                       kVersion5Values)
                                          .c_str()),
                              kPath);
    ASSERT_TRUE(key);
    // Ten bytes make five UTF-16 units: a, CR, LF, b and a closing zero that is dropped.
    EXPECT_EQ(key->string("Line"), "a\r\nb");
}

TEST(RegeditParse, RandomBytesNeverCrash) {
    // A fixed seed makes each run use the same damage, so a failure can be repeated.
    std::mt19937 random(2024);
    const std::string seeds[] = {
        withHeader("\"Pass\"=hex:4a,0f,\\\r\n  9c\r\n\"A\"=\"x\\\\\"\r\n"),
        utf16le("Windows Registry Editor Version 5.00\r\n\r\n"
                "[HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Parlino]\r\n"
                "\"Pass\"=hex:4a,0f,\\\r\n  9c\r\n\"A\"=hex(1):61,00,00,00\r\n")};
    for (int round = 0; round < 6000; ++round) {
        std::string text = seeds[round % 2];
        for (int n = 0; n < 1 + round % 8; ++n) {
            text[random() % text.size()] = static_cast<char>(random());
        }
        if (round % 3 == 0) {
            // The remainder is below the old size, so this always shortens the text, possibly to
            // nothing.
            text.resize(random() % text.size());
        }
        std::vector<std::string> unread;
        if (auto key = regedit::parse(text, kPath, &unread)) {
            // A refusal is fine here. Each seed holds two values, Pass and A, so a count above 2
            // would mean damage was read as a further value.
            EXPECT_LE(key->values().size(), 2u);
        }
    }
}
