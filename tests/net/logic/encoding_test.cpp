/*
 * Checks two URL encoders and a Base64 encoder against fixed byte strings. Tables pin the exact
 * text for chosen inputs, a round trip covers the 256 byte values, and a long input shows that
 * Base64 output stays on one line. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "common/cp1251.h"
#include "net/logic/base64.h"
#include "net/logic/url_encode.h"

using namespace net;

namespace {

TEST(UrlEncode, KeepsDigitsAndLatinLettersAndEncodesEveryOtherByte) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Punctuation that percentEncode keeps, such as the dot, is escaped here. The length 3 is
    // passed because a plain literal would end at its NUL.
    const Case cases[] = {
        {"Hello, world", "Hello%2C+world"},
        {".-_*", "%2E%2D%5F%2A"},
        {"a\r\nb", "a%0D%0Ab"},
        {cp1251::fromUtf8("П"), "%CF"},
        {"+&=%", "%2B%26%3D%25"},
        {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(urlEncode(c.in), c.out) << c.in;
    }
}

TEST(PercentEncode, KeepsUnreservedAndTurnsABlankIntoPlusOnlyInAForm) {
    EXPECT_EQ(percentEncode("a-b.c_d~e f+&/", false), "a-b.c_d~e%20f%2B%26%2F");
    EXPECT_EQ(percentEncode("a-b.c_d~e f+&/", true), "a-b.c_d~e+f%2B%26%2F");
    EXPECT_EQ(percentEncode(std::string("\0\x7f\xff", 3), false), "%00%7F%FF");
}

TEST(UrlEncode, EveryByteDecodesBackAndLeavesNoFormSeparator) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    std::string encoded = urlEncode(all);
    std::string decoded;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        // Any of these bytes left raw would split a form field or a header line.
        ASSERT_EQ(std::string("&=\r\n ").find(c), std::string::npos);
        if (c == '%') {
            // "%2B" gives "2B", read as hex 43, which is '+'. The extra step of 2 and the loop's
            // own ++i pass all three characters.
            decoded += static_cast<char>(std::stoi(encoded.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += c == '+' ? ' ' : c;
        }
    }
    EXPECT_EQ(decoded, all);
}

TEST(Base64, StandardAlphabetPadded) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foobar", "Zm9vYmFy"},
        {"user:", "dXNlcjo="},
        {std::string("\xff\xfe\x00", 3), "//4A"},
        {cp1251::fromUtf8("я:Пароль"), "/zrP4PDu6/w="},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(base64(in), out) << in;
    }
    // A long password: no line breaks, however long.
    EXPECT_EQ(base64(std::string(300, '\xff')), std::string(400, '/'));
}

}  // namespace
