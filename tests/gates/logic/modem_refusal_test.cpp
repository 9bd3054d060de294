/*
 * Checks which messages a modem gate turns down when asked through refusal, without a send. Each
 * case puts port, PIN and centre into fresh Settings, builds a gate from them and asks about one
 * number and text. The answer is a Russian sentence, or nothing when the message may go.
 */
#include <gtest/gtest.h>

#include "gates/logic/modem_gate.h"
#include "gates/logic/modem_settings.h"

namespace {

namespace own = gates::modem_settings;

TEST(ModemRefusal, WhatCannotGoIsRefusedBeforeThePortOpens) {
    struct Case {
        const char* name;
        std::string port, pin, centre, number, text;
        const char* refusal;  // null: it goes
    };
    // "abc" has letters and no digit, and the missing digit is what gets reported; "*100#" has
    // digits, so its characters are. 153 * 256 letters fill 256 parts, one over the limit.
    const std::vector<Case> cases = {
        {"goes", "/dev/ttyUSB0", "1234", "+380672021111", "+380 (50) 123-45-67", "hi", nullptr},
        {"no port", "", "", "", "0501234567", "hi",
         "Не выбран порт модема: выберите его в «Настройка модема»"},
        {"a PIN of letters", "/dev/ttyUSB0", "12a4", "", "0501234567", "hi",
         "PIN-код SIM-карты — от 4 до 8 цифр"},
        {"a PIN too short", "/dev/ttyUSB0", "123", "", "0501234567", "hi",
         "PIN-код SIM-карты — от 4 до 8 цифр"},
        {"a centre with a letter", "/dev/ttyUSB0", "", "+38067x", "0501234567", "hi",
         "Номер SMS-центра может содержать только цифры и «+» в начале, не больше 20 цифр"},
        {"no digit", "/dev/ttyUSB0", "", "", "abc", "hi",
         "Номер телефона не содержит ни одной цифры"},
        {"a star in the number", "/dev/ttyUSB0", "", "", "*100#", "hi",
         "Номер телефона может содержать только цифры, «+» в начале, пробелы, дефисы, точки и "
         "скобки (не больше 20 цифр)"},
        {"16 digits after +", "/dev/ttyUSB0", "", "", "+3805012345678901", "hi",
         "В международном номере после «+» может быть не больше 15 цифр"},
        {"no text", "/dev/ttyUSB0", "", "", "0501234567", "", "Нет текста сообщения"},
        {"256 parts", "/dev/ttyUSB0", "", "", "0501234567", std::string(153 * 256, 'a'),
         "Через модем сообщение может занять не больше 255 SMS"},
    };
    for (const Case& c : cases) {
        Settings s;
        setOwnText(s, own::kPort, c.port);
        setOwnText(s, own::kPin, c.pin);
        setOwnText(s, own::kCentre, c.centre);
        auto gate = gates::makeModemGate(s, c.port);
        const auto why = gate->refusal({c.number, {}, {}, c.text});
        // "goes" stands for no refusal on both sides, so a failed case prints the sentence that
        // came.
        EXPECT_EQ(why.value_or("goes"), c.refusal ? c.refusal : "goes") << c.name;
    }
}

}  // namespace
