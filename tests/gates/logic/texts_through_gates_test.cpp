// Texts of every kind through each gate: what it counts, how it cuts them
// and the bytes they become on its wire.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/cp1251.h"
#include "gates/logic/email_parts.h"
#include "gates/logic/gate_table.h"
#include "gates/logic/mime_text.h"
#include "gates/logic/phone_settings.h"
#include "support/answering_links.h"
#include "support/recording_context.h"

namespace {

std::string times(std::size_t n, const std::string& piece) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += piece;
    }
    return out;
}

struct Text {
    const char* name;
    std::string text;
    int phoneUnits;  // GSM septets' characters or UTF-16 units, as the phone counts
    int phoneSms;
    int characters;     // code points: what the e-mail and web gates count
    std::string asWeb;  // what the web gates send, in UTF-8
    const char* mailCharset;
};

const std::vector<Text>& texts() {
    static const std::vector<Text> table = {
        {"ASCII", "Hello, world!", 13, 1, 13, "Hello, world!", "us-ascii"},
        {"Russian", "Привет, мир", 11, 1, 11, "Привет, мир", "windows-1251"},
        {"Ukrainian", "Ґанок, єнот, ірис, їжак", 23, 1, 23, "Ґанок, єнот, ірис, їжак",
         "windows-1251"},
        {"accents of the GSM alphabet", "Café Zürich", 11, 1, 11, "Caf? Z?rich", "utf-8"},
        {"accents beyond it", "Ñandú, Łódź", 11, 1, 11, "?and?, ??d?", "utf-8"},
        {"Greek", "Καλημέρα", 8, 1, 8, "????????", "utf-8"},
        {"an emoji", "Ok 😀", 5, 1, 4, "Ok ?", "utf-8"},
        {"a flag of two code points", "🇺🇦", 4, 1, 2, "??", "utf-8"},
        {"70 UCS-2 units", times(70, "ж"), 70, 1, 70, times(70, "ж"), "windows-1251"},
        {"71 UCS-2 units", times(71, "ж"), 71, 2, 71, times(71, "ж"), "windows-1251"},
        {"70 UCS-2 units, an emoji two of them", times(68, "ж") + "😀", 70, 1, 69,
         times(68, "ж") + "?", "utf-8"},
        {"71 UCS-2 units, an emoji two of them", times(69, "ж") + "😀", 71, 2, 70,
         times(69, "ж") + "?", "utf-8"},
        {"an emoji is never split between parts", times(66, "ж") + "😀" + times(66, "ж"), 134, 3,
         133, times(66, "ж") + "?" + times(66, "ж"), "utf-8"},
        {"160 GSM characters", times(160, "a"), 160, 1, 160, times(160, "a"), "us-ascii"},
        {"161 GSM characters", times(161, "a"), 161, 2, 161, times(161, "a"), "us-ascii"},
        {"160 septets of extension characters", times(80, "€"), 80, 1, 80, times(80, "€"),
         "windows-1251"},
        {"161 septets with extension characters", times(159, "a") + "€", 160, 2, 160,
         times(159, "a") + "€", "windows-1251"},
    };
    return table;
}

gates::Outgoing message(const std::string& text) {
    return {"+380501234567", "sms.op.ua", "", text, false};
}

const gates::GateRow& row(const char* name) {
    return *gates::rowNamed(gates::gateTable(), name);
}

int partsOf(int characters, int partLength) {
    return characters == 0 ? 1 : (characters + partLength - 1) / partLength;
}

TEST(TextsThroughGates, ThePhoneCountsAsPhonesDoAndGetsTheTextWhole) {
    Settings s;
    setOwnText(s, gates::phone_settings::kUrl, "http://192.168.1.2:8080");
    auto gate = gates::makeGate(row("phone"), s);
    EXPECT_EQ(row("phone").charset, gates::Charset::Unicode);
    for (const Text& t : texts()) {
        SCOPED_TRACE(t.name);
        const gates::Counts counts = gate->count(message(t.text));
        EXPECT_EQ(counts.characters, t.phoneUnits);
        EXPECT_EQ(counts.messages, t.phoneSms);
        EXPECT_EQ(gates::lostCharacters(row("phone"), message(t.text)), 0u);
        AnsweringLinks links(
            {"HTTP/1.1 202 Accepted\r\nContent-Length: 12\r\n\r\n{\"id\":\"m-1\"}"});
        RecordingContext context(links.maker());
        context.run(*gate, message(t.text));
        ASSERT_EQ(links.bodies().size(), 1u);
        EXPECT_EQ(nlohmann::json::parse(links.bodies()[0])["message"], t.text);
    }
}

TEST(TextsThroughGates, TheWebGatesSendWindows1251WithAQuestionMarkForTheRest) {
    Settings s;
    s.OrbisHost = "gw.test";
    auto gate = gates::makeGate(row("orbis"), s);
    EXPECT_EQ(row("orbis").charset, gates::Charset::Windows1251);
    for (const Text& t : texts()) {
        SCOPED_TRACE(t.name);
        const gates::Counts counts = gate->count(message(t.text));
        EXPECT_EQ(counts.characters, t.characters);
        EXPECT_EQ(counts.messages, partsOf(t.characters, 128));
        auto marks = [](const std::string& text) {
            return static_cast<std::size_t>(std::count(text.begin(), text.end(), '?'));
        };
        EXPECT_EQ(gates::lostCharacters(row("orbis"), message(t.text)),
                  marks(t.asWeb) - marks(t.text));
        // Kept in UTF-8, posted last part first.
        const auto parts = gate->parts(message(t.text));
        std::string joined;
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            joined += part->text;
        }
        EXPECT_EQ(joined, t.asWeb);
        AnsweringLinks links({AnsweringLinks::status(200)});
        RecordingContext context(links.maker());
        context.run(*gate, message(t.text));
        ASSERT_EQ(links.bodies().size(), parts.size());
        for (const std::string& body : links.bodies()) {
            // Every byte of the code page is encoded: the body is ASCII.
            EXPECT_EQ(body.find_first_of(std::string("\x80\xff", 2)), std::string::npos) << body;
        }
    }
}

TEST(TextsThroughGates, TheMailIsInWindows1251WhereItFitsElseWhollyInUtf8) {
    auto gate = gates::makeGate(row("email"), [] {
        Settings s;
        s.Email = "ivan@mail.ua";
        s.SMTP = "mx.test";
        return s;
    }());
    EXPECT_EQ(row("email").charset, gates::Charset::Unicode);
    const gates::MailHeader header{"ivan@mail.ua", "0501234567@sms.op.ua",
                                   "Sun, 03 Jan 2027 20:24:34 +0200", "<a1@desk.test>"};
    for (const Text& t : texts()) {
        SCOPED_TRACE(t.name);
        const gates::Counts counts = gate->count(message(t.text));
        EXPECT_EQ(counts.characters, t.characters);
        // The own address and the subject's separators leave 144.
        EXPECT_EQ(counts.messages, partsOf(t.characters, 144));
        const auto parts = gate->parts(message(t.text));
        std::string joined;
        for (const gates::Part& part : parts) {
            joined += part.text;
            const std::string mail = gates::partEmail(header, part.text, part.subject, true);
            // Each part is a mail of its own: one of ASCII alone says so.
            const std::string charset = mime::hasEightBit(part.text) ? t.mailCharset : "us-ascii";
            EXPECT_NE(mail.find("charset=" + charset + "\r\n"), std::string::npos) << mail;
            const std::string body = mail.substr(mail.find("\r\n\r\n\r\n") + 6);
            EXPECT_EQ(body,
                      (t.mailCharset == std::string("windows-1251") ? cp1251::fromUtf8(part.text)
                                                                    : part.text) +
                          "\r\n");
        }
        EXPECT_EQ(joined, t.text);
    }
}

}  // namespace
