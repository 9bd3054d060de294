#include "gates/logic/phone_gate.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "gates/logic/gate_table.h"
#include "gates/logic/phone_settings.h"
#include "support/answering_links.h"
#include "support/recording_context.h"

namespace {

// Every Cyrillic letter of Windows-1251, in the order of its bytes.
constexpr const char* kCyrillicLetters =
    "ЂЃѓЉЊЌЋЏђљњќћџЎўЈҐЁЄЇІіґёєјЅѕї"
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя";

Settings phoneSettings(std::string url = "http://192.168.1.2:8080") {
    Settings s;
    setOwnText(s, gates::phone_settings::kUrl, std::move(url));
    setOwnText(s, gates::phone_settings::kPass, "p@ss:word");
    return s;
}

std::unique_ptr<gates::Gate> phoneGate(const Settings& s = phoneSettings()) {
    return gates::makeGate(*gates::rowAt(gates::gateTable(), 3), s);
}

gates::Outgoing message(std::string number, std::string text) {
    return {std::move(number), "", "", std::move(text), false};
}

std::string accepted(std::string state = "Pending") {
    std::string body = R"({"id":"Ab3_x","state":")" + state + R"(","recipients":[]})";
    return "HTTP/1.1 202 Accepted\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST(PhoneGate, TheRowAndItsCounting) {
    const gates::GateRow& row = *gates::rowAt(gates::gateTable(), 3);
    EXPECT_STREQ(row.name, "phone");
    EXPECT_STREQ(row.optionsCaption, "Мой телефон (Android)");
    EXPECT_FALSE(row.numbering);
    auto gate = phoneGate();
    // A line break is one LF; the Cyrillic letter makes it UCS-2.
    auto counts = [&gate](std::string text) {
        gates::Counts c = gate->count(message("1", std::move(text)));
        return std::pair(c.characters, c.messages);
    };
    EXPECT_EQ(counts(std::string(159, 'a') + "\r\n"), std::pair(160, 1));
    EXPECT_EQ(counts(std::string(69, 'a') + "ж"), std::pair(70, 1));
    EXPECT_EQ(counts(std::string(71, 'a') + "ж"), std::pair(72, 2));
    // The whole text is one part: the phone cuts it.
    EXPECT_EQ(gate->parts(message("1", std::string(500, 'a'))),
              (std::vector<gates::Part>{{1, std::string(500, 'a'), ""}}));
}

TEST(PhoneGate, RefusesBeforeSendingWhatCannotGoOut) {
    struct Case {
        std::string url;
        std::string user;
        std::string number;
        std::string text;
        const char* refusal;
    };
    const char* kBadUrl =
        "Адрес телефона должен иметь вид http://адрес:порт или https://адрес:порт (например, "
        "http://192.168.1.2:8080)";
    const Case cases[] = {
        {"", "sms", "+380501234567", "t",
         "Не указан адрес телефона. Укажите его в окне «Настройка телефона» (кнопка «настройка "
         "телефона» в настройках)"},
        {"  ", "sms", "1", "t", nullptr},
        {"192.168.1.2:8080", "sms", "1", "t", kBadUrl},
        {"ftp://phone", "sms", "1", "t", kBadUrl},
        {"http://", "sms", "1", "t", kBadUrl},
        {"http://user:pw@phone", "sms", "1", "t", kBadUrl},
        {"http://phone:99999", "sms", "1", "t", kBadUrl},
        {"http://ph one", "sms", "1", "t", kBadUrl},
        {"http://phone/a b", "sms", "1", "t", kBadUrl},
        {"http://phone/?x=1", "sms", "1", "t", kBadUrl},
        {"http://phone\r\nX: y", "sms", "1", "t", kBadUrl},
        {"http://phone", "a:b", "1", "t", "Имя пользователя телефона не может содержать двоеточие"},
        {"http://phone", "sms", " - ( ) ", "t", "Номер телефона не содержит ни одной цифры"},
        {"http://phone", "sms", "+", "t", "Номер телефона не содержит ни одной цифры"},
        {"http://phone", "sms", "050-12a", "t",
         "Номер телефона может содержать только цифры, «+» в начале, пробелы, дефисы, точки и "
         "скобки"},
        {"http://phone", "sms", "38+050", "t",
         "Номер телефона может содержать только цифры, «+» в начале, пробелы, дефисы, точки и "
         "скобки"},
        {"http://phone", "sms", "+1234567890123456", "t",
         "В международном номере после «+» может быть не больше 15 цифр"},
        {"http://phone", "sms", "+123456789012345", "", "Нет текста сообщения"},
    };
    for (const auto& c : cases) {
        Settings s = phoneSettings(c.url);
        setOwnText(s, gates::phone_settings::kUser, c.user);
        auto why = phoneGate(s)->refusal(message(c.number, c.text));
        const char* expected = c.refusal ? c.refusal : cases[0].refusal;
        ASSERT_TRUE(why) << c.url << " " << c.number;
        EXPECT_EQ(*why, expected) << c.url << " " << c.number;
    }
    for (const char* url : {"http://192.168.1.2:8080", "HTTPS://api.sms-gate.app/3rdparty/v1/",
                            "http://[fe80::1]:8080", " http://phone.local "}) {
        EXPECT_FALSE(phoneGate(phoneSettings(url))->refusal(message("+380 (50) 123-45.67", "t")))
            << url;
    }
}

TEST(PhoneGate, SendsTheWholeTextInOneRequestByteForByte) {
    struct Case {
        std::string url;
        std::string number;
        HostPort to;
        std::string head;
    };
    const Case cases[] = {
        {"http://192.168.1.2:8080",
         "+380 (50) 123-45.67",
         {"192.168.1.2", 8080},
         "POST /message HTTP/1.1\r\nHost: 192.168.1.2:8080\r\n"},
        {"http://phone.local/",
         "050 123 45 67",
         {"phone.local", 80},
         "POST /message?skipPhoneValidation=true HTTP/1.1\r\nHost: phone.local\r\n"},
        {"http://[fe80::1]:8080/base//",
         "+12",
         {"fe80::1", 8080},
         "POST /base/message HTTP/1.1\r\nHost: [fe80::1]:8080\r\n"},
    };
    for (const auto& c : cases) {
        AnsweringLinks links({accepted()});
        RecordingContext context(links.maker());
        auto gate = phoneGate(phoneSettings(c.url));
        auto outgoing = message(c.number, "Hi\r\nthere \"you\"");
        EXPECT_EQ(context.run(*gate, outgoing),
                  (std::vector<std::string>{"started", "Отправлено 0 из 1", "Отправлено 1 из 1",
                                            "note: message-id=Ab3_x", "finished"}));
        ASSERT_EQ(links.asked().size(), 1u);
        EXPECT_EQ(links.asked()[0].to, c.to);
        const std::string digits = c.number == "+380 (50) 123-45.67"
                                       ? "+380501234567"
                                       : (c.number == "+12" ? "+12" : "0501234567");
        const std::string body = R"({"message":"Hi\nthere \"you\"","phoneNumbers":[")" + digits +
                                 R"("],"withDeliveryReport":true})";
        // "sms:p@ss:word" in Base64.
        EXPECT_EQ(links.asked()[0].request,
                  c.head +
                      "Authorization: Basic c21zOnBAc3M6d29yZA==\r\n"
                      "Content-Type: application/json\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body)
            << c.url;
    }
}

TEST(PhoneGate, EveryCyrillicLetterAndEveryOtherCharacterReachTheBodyInUtf8) {
    AnsweringLinks links({accepted()});
    RecordingContext context(links.maker());
    auto gate = phoneGate();
    const std::string text = std::string(kCyrillicLetters) + " ✓ café 😀";
    context.run(*gate, message("+380501234567", text));
    ASSERT_EQ(links.bodies().size(), 1u);
    auto body = nlohmann::json::parse(links.bodies()[0]);
    EXPECT_EQ(body["message"], text);
    EXPECT_EQ(body["phoneNumbers"], nlohmann::json::array({"+380501234567"}));
    EXPECT_EQ(body["withDeliveryReport"], true);
}

TEST(PhoneGate, EachAnswerGivesOneClearWord) {
    struct Case {
        const char* name;
        std::string answer;
        std::string outcome;  // the last event before "finished"
    };
    const std::string noId =
        "failed: Ответ телефона не похож на ответ приложения SMS Gateway: в нём нет номера "
        "сообщения; сообщение могло уйти, проверьте телефон";
    std::string longMessage = "bad\x01\x7f\tnumber " + std::string(300, 'x');
    // Any id the app may give, kept exactly: 150 characters of every kind.
    std::string oddId = "a b/c?d%e#ф\u00e9+~" + std::string(136, 'z');
    const std::string unfollowable = "note: delivery-unknown=";
    auto acceptedAs = [](const std::string& id) {
        return answer(202, nlohmann::json{{"id", id}, {"state", "Pending"}}.dump());
    };
    const Case cases[] = {
        {"an odd id of 150 characters", acceptedAs(oddId), "note: message-id=" + oddId},
        {"an id of 256 bytes", acceptedAs(std::string(256, 'i')),
         "note: message-id=" + std::string(256, 'i')},
        {"an id of 257 bytes", acceptedAs(std::string(257, 'i')), unfollowable},
        {"an id with a tab", acceptedAs("msg\t1"), unfollowable},
        {"an id with a C1 control", acceptedAs("msg\u00851"), unfollowable},
        {"403", answer(403, R"({"message":"Forbidden"})"),
         "failed: Телефон не принял имя пользователя или пароль: проверьте их в окне «Настройка "
         "телефона»"},
        {"202", accepted(), "note: message-id=Ab3_x"},
        {"201 chunked",
         "HTTP/1.1 201 Created\r\nTransfer-Encoding: "
         "chunked\r\n\r\n9\r\n{\"id\":\"7\"\r\n1\r\n}\r\n0\r\n\r\n",
         "note: message-id=7"},
        {"200 until the close", "HTTP/1.1 200 OK\r\n\r\n{\"id\":\"8\",\"state\":\"Sent\"}",
         "note: message-id=8"},
        {"400", answer(400, R"({"message":"invalid phone number"})"),
         "failed: Телефон ответил ошибкой 400: invalid phone number"},
        {"401", answer(401, R"({"message":"Unauthorized"})"),
         "failed: Телефон не принял имя пользователя или пароль: проверьте их в окне «Настройка "
         "телефона»"},
        {"409", answer(409, R"({"message":"уже есть"})"),
         "failed: Телефон ответил ошибкой 409: уже есть"},
        {"500 with a long message of control characters",
         answer(500, nlohmann::json{{"message", longMessage}}.dump()),
         "failed: Телефон ответил ошибкой 500: badnumber " + std::string(190, 'x')},
        {"503 without a message", answer(503, "<html>down</html>"),
         "failed: Телефон ответил ошибкой 503"},
        {"302", answer(302, ""), "failed: Телефон ответил ошибкой 302"},
        {"HTML", answer(200, "<html><body>router login</body></html>"), noId},
        {"JSON without id", answer(202, R"({"state":"Pending"})"), noId},
        {"an id that is no text", answer(202, R"({"id":5})"), noId},
        {"an array", answer(202, R"([{"id":"5"}])"), noId},
        {"cut off", "HTTP/1.1 202 Accepted\r\nContent-Length: 50\r\n\r\n{\"id\"",
         "failed: Телефон прислал неполный или непонятный ответ; сообщение могло уйти, проверьте "
         "телефон, прежде чем отправлять его снова"},
    };
    for (const auto& c : cases) {
        AnsweringLinks links({c.answer});
        RecordingContext context(links.maker());
        auto events = context.run(*phoneGate(), message("+1", "t"));
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[events.size() - 2], c.outcome) << c.name;
        if (c.outcome == unfollowable) {
            // Sent all the same: the phone took it.
            EXPECT_EQ(events[events.size() - 3], "Отправлено 1 из 1") << c.name;
            EXPECT_EQ(context.notes.back().shown,
                      "Телефон принял SMS, но дал ему номер, по которому нельзя узнать его "
                      "состояние (длиннее 256 байт или с управляющими символами)");
            EXPECT_TRUE(context.notes.back().last);
        }
        EXPECT_EQ(links.asked().size(), 1u) << c.name;
    }
}

}  // namespace
