#include "app/logic/message_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "common/cp1251.h"

TEST(SavePath, AddsTxtOnlyWhenThePathHasNoDot) {
    EXPECT_EQ(message_file::savePath("/home/u/msg"), "/home/u/msg.txt");
    EXPECT_EQ(message_file::savePath("/home/u/msg.sms"), "/home/u/msg.sms");
    // A dot anywhere in the path counts, even in a folder's name, so nothing is added here.
    EXPECT_EQ(message_file::savePath("/home/u.name/msg"), "/home/u.name/msg");
}

TEST(OpenedText, TurnsEveryLineBreakIntoCrLf) {
    EXPECT_EQ(message_file::withCrLf("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
    // Read as a lone CR, a CR LF pair and a lone LF: three breaks, not four.
    EXPECT_EQ(message_file::withCrLf("\r\r\n\n"), "\r\n\r\n\r\n");
}

struct OpenCase {
    const char* what;
    std::string file;
    std::string editor;
};

// GoogleTest finds this by argument lookup and prints the label for a failing case.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.what;
}

class OpenedTextCase : public testing::TestWithParam<OpenCase> {};

// The editors are written in the code page's bytes, the editor's text their UTF-8.
TEST_P(OpenedTextCase, ReadsUtf8AsUtf8AndEverythingElseAsWindows1251) {
    EXPECT_EQ(message_file::openedText(GetParam().file), cp1251::toUtf8(GetParam().editor));
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenedTextCase,
    testing::Values(
        OpenCase{"utf8 russian", "Привет,\nмир", "\xCF\xF0\xE8\xE2\xE5\xF2,\r\n\xEC\xE8\xF0"},
        OpenCase{"utf8 with byte order mark", "\xEF\xBB\xBFДа", "\xC4\xE0"},
        OpenCase{"windows-1251 russian", "\xCF\xF0\xE8\xE2\xE5\xF2\r\n",
                 "\xCF\xF0\xE8\xE2\xE5\xF2\r\n"},
        OpenCase{"ascii", "Hello\rworld", "Hello\r\nworld"},
        OpenCase{"lone continuation byte", "abc\x80", "abc\x80"},
        OpenCase{"overlong slash", "\xC0\xAF x", "\xC0\xAF x"},
        OpenCase{"encoded surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
        OpenCase{"sequence cut at the end", "\xD0\x9F\xD1", "\xD0\x9F\xD1"},
        OpenCase{"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
        OpenCase{"windows-1251 that happens to pair up", "\xC2\xA8 \xF2", "\xC2\xA8 \xF2"}),
    [](const testing::TestParamInfo<OpenCase>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(OpenedText, KeepsUtf8BeyondTheCodePage) {
    EXPECT_EQ(message_file::openedText("Да 中 \U0001F600 €\n"), "Да 中 \U0001F600 €\r\n");
}

// Saved, then opened: the same text, in the code page where it holds every
// character, else in UTF-8 behind a byte order mark.
TEST(SavedFile, OpensAgainAsTheSameText) {
    struct Case {
        std::string text;
        bool utf8;
    };
    const std::vector<Case> cases = {
        {"Hello, world\r\n", false},
        {"Привет,\r\nмир", false},
        {"Ґанок, Єва, Іра, Їжак: ґ є і ї", false},
        {"Café, Zürich, Ñandú, Łódź, Ærø", true},
        {"Καλημέρα", true},
        {"Ok \U0001F600", true},
        {"\U0001F1FA\U0001F1E6", true},
        {"«ёлка» — №5 €", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const message_file::SavedFile saved = message_file::savedFile(c.text);
        EXPECT_EQ(saved.utf8, c.utf8) << c.text;
        EXPECT_EQ(saved.bytes.starts_with("\xEF\xBB\xBF"), c.utf8) << c.text;
        if (!c.utf8) {
            EXPECT_EQ(saved.bytes, cp1251::fromUtf8(c.text)) << c.text;
        }
        EXPECT_EQ(message_file::openedText(saved.bytes), c.text) << c.text;
    }
}
