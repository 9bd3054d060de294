/*
 * Checks quoted-printable by undoing it and encoded words by measuring their lines. The decoder is
 * written here apart from the encoder, and must give back the text with its line breaks as CR LF.
 * Both encodings have to stay within 76 characters a line.
 */
#include "gates/logic/mime_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // What follows the last CR LF counts as a line too, and is empty when the text ends in one.
    lines.push_back(text.substr(start));
    return lines;
}

// What a reader makes of quoted-printable: soft breaks joined, "=XX" decoded.
std::string decoded(const std::string& qp) {
    std::string out;
    for (std::size_t i = 0; i < qp.size(); ++i) {
        // The soft break has to be tested first: otherwise its CR LF would reach std::stoi, which
        // throws when it finds no digits.
        if (qp.compare(i, 3, "=\r\n") == 0) {
            i += 2;
        } else if (qp[i] == '=') {
            out.push_back(static_cast<char>(std::stoi(qp.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(qp[i]);
        }
    }
    return out;
}

}  // namespace

TEST(MimeText, QuotedPrintableKeepsEveryByteInShortLines) {
    struct Case {
        const char* name;
        std::string text;
        std::string back;  // the line breaks as CR LF
    };
    std::string all;
    for (int c = 1; c < 256; ++c) {
        // A lone CR or LF comes back as CR LF, so neither could compare equal here.
        if (c != '\r' && c != '\n') {
            all.push_back(static_cast<char>(c));
        }
    }
    // After 75 letters an "=3D" would bring the line to 78 characters, so it has to go to the next
    // line in one piece.
    const Case cases[] = {
        {"160 Cyrillic letters", std::string(160, '\xe0'), std::string(160, '\xe0')},
        {"every byte", all, all},
        {"blanks at line ends", "a \r\nb\t\r\n ", "a \r\nb\t\r\n "},
        {"lone CR and LF", "a\rb\nc", "a\r\nb\r\nc"},
        {"75 plain characters then an escape", std::string(75, 'x') + "=",
         std::string(75, 'x') + "="},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        const std::string qp = mime::quotedPrintable(c.text);
        EXPECT_EQ(decoded(qp), c.back) << c.name;
        for (const auto& line : linesOf(qp)) {
            EXPECT_LE(line.size(), 76u) << c.name;
            EXPECT_TRUE(line.empty() || (line.back() != ' ' && line.back() != '\t')) << c.name;
            for (char ch : line) {
                EXPECT_TRUE((ch >= 32 && ch < 127) || ch == '\t') << c.name;
            }
        }
    }
    EXPECT_EQ(mime::quotedPrintable("\xcf\xf0\xe8\xe2\xe5\xf2"), "=CF=F0=E8=E2=E5=F2");
}

TEST(MimeText, EncodedWordsFitTheirLines) {
    // The lengths sit around the limits: 36 fills the first line, 37 opens a second, 78 = 36 + 42
    // fills that, and 155 needs 1 + (155 - 36 + 41) / 42 = 4 lines.
    for (std::size_t length : {1u, 35u, 36u, 37u, 78u, 155u}) {
        const std::string subject(length, '\xe0');
        const std::string value = mime::encodedWords("Subject", subject, "windows-1251");
        const auto lines = linesOf("Subject: " + value);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 76u) << length;
            std::string word = lines[i].substr(i == 0 ? 9 : 1);
            EXPECT_LE(word.size(), 75u) << length;
            EXPECT_TRUE(word.starts_with("=?windows-1251?B?") && word.ends_with("?=")) << word;
            if (i > 0) {
                EXPECT_EQ(lines[i][0], ' ');
            }
        }
        // 36 bytes fit beside "Subject: ", 42 in a word of a line of its own.
        EXPECT_EQ(lines.size(), 1 + (length > 36 ? (length - 36 + 41) / 42 : 0)) << length;
    }
}
