/*
 * Runs the modem send against a scripted modem and checks the commands written and the events
 * reported. A test builds its script of commands and answers from opening and part; send runs it
 * through OverModem and a RecordingContext and returns both sides as an Outcome. The order of
 * commands is fixed: set up the modem, check SIM and network, choose PDU mode, ask for reports if
 * wanted, then AT+CMGS and a PDU for each part. Delivery reports are followed after the send has
 * finished.
 */
#include "gates/logic/modem_send.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/composed.h"
#include "gates/logic/modem_delivery.h"
#include "support/recording_context.h"
#include "support/scripted_modem.h"
#include "support/test_clock.h"

namespace {

using namespace std::chrono_literals;
using Step = ScriptedModem::Step;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kOk = "\r\nOK\r\n";

class MemoryMark final : public gates::modem::PinMark {
public:
    bool refused() const override { return marked; }
    void markRefused() override { marked = true; }
    bool marked = false;
};

// Up to PDU mode; reports asked for where reports is on.
std::vector<Step> opening(bool reports = false) {
    // The places matter as well as the order: the refusal cases pick a step by index, 3 for the
    // SIM, 4 for the network and 5 for PDU mode, and the PIN test splits the list around index 3.
    std::vector<Step> steps = {
        ScriptedModem::step("AT", kOk),
        ScriptedModem::step("ATE0", kOk),
        ScriptedModem::step("AT+CMEE=1", kOk),
        ScriptedModem::step("AT+CPIN?", "\r\n+CPIN: READY\r\n\r\nOK\r\n"),
        ScriptedModem::step("AT+CREG?", "\r\n+CREG: 0,1\r\n\r\nOK\r\n"),
        ScriptedModem::step("AT+CMGF=0", kOk),
    };
    if (reports) {
        // These belong to a run whose Access has reports on; script and Access must agree.
        steps.push_back(ScriptedModem::step("AT+CSMS=0", "\r\n+CSMS: 1,1,1\r\n\r\nOK\r\n"));
        steps.push_back(ScriptedModem::step("AT+CNMI=2,1,0,1,0", kOk));
    }
    return steps;
}

std::vector<Step> with(std::vector<Step> steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// One part taken: the prompt, then the PDU answered.
std::vector<Step> part(int reference, std::chrono::milliseconds delay = 0ms) {
    // The command texts stay empty because the length after AT+CMGS= and the PDU depend on the
    // message. The reference is what a later report names, and delay holds back the answer to the
    // PDU.
    return {{"", {{"\r\n> "}}},
            {"", {{"\r\n+CMGS: " + std::to_string(reference) + "\r\n\r\nOK\r\n", delay}}}};
}

struct Outcome {
    std::vector<std::string> events;
    std::vector<std::string> received;
    std::vector<gates::SendNote> notes;
};

// The gate's send over the scripted modem, its parts labelled as a cut of the text gives them.
class OverModem final : public gates::Gate {
public:
    OverModem(ScriptedModem& modem, gates::modem::Access access, std::vector<gates::Part> parts)
        : modem_(modem), access_(std::move(access)), parts_(std::move(parts)) {}
    gates::Counts count(const gates::Outgoing&) const override { return {}; }
    std::optional<std::string> refusal(const gates::Outgoing&) const override {
        return std::nullopt;
    }
    std::vector<gates::Part> parts(const gates::Outgoing& outgoing) const override {
        // Given parts win over the cut, which lets a test send only the rest of a message.
        // Otherwise there is one part for each SMS, numbered from 1.
        if (!parts_.empty()) {
            return parts_;
        }
        std::vector<gates::Part> parts;
        const auto cut = gates::cutIntoSms(gates::smsText(outgoing.text));
        for (std::size_t i = 0; i < cut.parts.size(); ++i) {
            parts.push_back({static_cast<int>(i + 1), {}, {}});
        }
        return parts;
    }
    void send(const gates::Outgoing& outgoing, std::span<const gates::Part> parts,
              gates::SendContext& context) override {
        gates::at::Dialogue dialogue(modem_);
        const gates::Recipient one{outgoing.number, {parts.begin(), parts.end()}};
        // 0x42 is the reference shared by the parts of a long text; it appears again in the header
        // that ARestSendsOnlyItsPartsWithTheirPlaces checks.
        gates::modem::sendEach(dialogue, access_, std::span(&one, 1), outgoing.text, context, false,
                               0x42);
    }

private:
    ScriptedModem& modem_;
    gates::modem::Access access_;
    std::vector<gates::Part> parts_;
};

gates::modem::Access quiet() {
    gates::modem::Access access;
    // With reports off the script needs no AT+CSMS or AT+CNMI, and no delivery notes follow.
    access.reports = false;
    return access;
}

Outcome send(std::vector<Step> steps, const std::string& text,
             gates::modem::Access access = quiet(), bool echo = false,
             std::vector<gates::Part> parts = {}) {
    ScriptedModem modem(std::move(steps), echo);
    TestClock clock;
    RecordingContext context([] { return nullptr; });
    context.clock = &clock;
    // Replaces any port the caller set; the "not a modem" case expects this name in its message.
    access.port = "/dev/ttyUSB0";
    OverModem gate(modem, access, std::move(parts));
    context.run(gate, {"+380 50 123-45-67", {}, {}, text});
    return {context.events, modem.received, context.notes};
}

// The commands of a run, the PDUs shown as "PDU".
std::vector<std::string> commands(const Outcome& run) {
    std::vector<std::string> out;
    for (const auto& r : run.received) {
        out.push_back(r.starts_with("AT") ? r : "PDU");
    }
    return out;
}

TEST(ModemSend, APartAfterTheOpeningWithTheLengthLessTheCentre) {
    for (bool echo : {false, true}) {
        SCOPED_TRACE(echo ? "echo on" : "echo off");
        const Outcome run = send(with(opening(), part(7)), "Hello", quiet(), echo);
        EXPECT_THAT(run.events,
                    ElementsAre("started", "Отправлено 0 из 1", "Отправлено 1 из 1", "finished"))
            << "no report asked, nothing followed";
        ASSERT_EQ(run.received.size(), 8u);
        EXPECT_THAT(commands(run), ElementsAre("AT", "ATE0", "AT+CMEE=1", "AT+CPIN?", "AT+CREG?",
                                               "AT+CMGF=0", "AT+CMGS=19", "PDU"));
        const std::string& pdu = run.received.back();
        EXPECT_EQ(pdu.substr(0, 2), "00") << "the SIM's own centre";
        // The PDU is 20 octets in hex, but AT+CMGS names 19: the leading 00, which stands for the
        // centre, is not counted.
        EXPECT_EQ(pdu.size() / 2 - 1, 19u);
    }
}

TEST(ModemSend, TheModemsOwnLinesAnywhereAreSetAside) {
    // RING and ^RSSI are single lines, but +CDS and +CMT bring a second line of hex that must be
    // set aside with them. Of the three +CREG lines only "0,5" answers the question, 5 being
    // registered while roaming. The +CMT comes between the part's +CMGS and its OK, so the
    // reference must be kept until the OK.
    const std::vector<Step> steps = {
        ScriptedModem::step("AT", "\r\nRING\r\n\r\nOK\r\n"),
        ScriptedModem::step("ATE0", kOk),
        ScriptedModem::step("AT+CMEE=1", "\r\n^RSSI: 14\r\n\r\nOK\r\n"),
        ScriptedModem::step("AT+CPIN?", "\r\n+CMTI: \"SM\",3\r\n+CPIN: READY\r\n\r\nOK\r\n"),
        ScriptedModem::step("AT+CREG?",
                            "\r\n+CREG: 2\r\n+CREG: 0,5\r\n+CREG: 1,\"00AB\",\"1F2E\"\r\nOK\r\n"),
        ScriptedModem::step("AT+CMGF=0", kOk),
        {"",
         {{"\r\n+CDS: 25\r\n0006070A8150214365F7721030210000217210302100052141\r\n"}, {"\r\n> "}}},
        {"",
         {{"\r\n+CMGS: 9\r\n"},
          {"\r\n+CMT: "
           ",24\r\n07911326040000F0040B911346610089F60000208062917314080CC8F71D14969741F977FD07\r"
           "\n",
           2s},
          {"\r\nOK\r\n", 1s}}},
    };
    const Outcome run = send(steps, "Hi");
    EXPECT_THAT(run.events,
                ElementsAre("started", "Отправлено 0 из 1", "Отправлено 1 из 1", "finished"));
}

TEST(ModemSend, EachRefusalInRussianWithItsCode) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* expected;
    };
    // Cuts the script after the given step and replaces that step's answer, so a send that went on
    // would have no step left. Steps 0 to 5 are the opening, 6 gives the prompt and 7 answers the
    // PDU.
    auto refusedAt = [](std::size_t step, const char* answer) {
        std::vector<Step> steps = with(opening(), part(1));
        steps.resize(step + 1);
        steps[step].answer = {{answer}};
        return steps;
    };
    // An unknown code such as 999 and an error given in words share one general description, but
    // the modem's own answer stays in the sentence. A refused prompt puts the command's failure
    // inside the part's.
    const std::vector<Case> cases = {
        {"no SIM", refusedAt(3, "\r\n+CME ERROR: 10\r\n"),
         "Модем не выполнил команду AT+CPIN?: SIM-карта не вставлена (модем ответил +CME ERROR: "
         "10)"},
        {"SIM in words", refusedAt(3, "\r\n+CME ERROR: SIM failure\r\n"),
         "Модем не выполнил команду AT+CPIN?: ошибка без описания (модем ответил +CME ERROR: SIM "
         "failure)"},
        {"not registered", refusedAt(4, "\r\n+CREG: 0,3\r\n\r\nOK\r\n"),
         "Модем не зарегистрирован в сети: сеть отказала в регистрации"},
        {"not searching", refusedAt(4, "\r\n+CREG: 0,0\r\n\r\nOK\r\n"),
         "Модем не зарегистрирован в сети: модем не ищет сеть"},
        {"no PDU mode", refusedAt(5, "\r\nERROR\r\n"),
         "Модем не выполнил команду AT+CMGF=0: команда не выполнена (модем ответил ERROR)"},
        {"no network", refusedAt(7, "\r\n+CMS ERROR: 331\r\n"),
         "Модем не отправил часть 1: нет сети (модем ответил +CMS ERROR: 331)"},
        {"unknown subscriber", refusedAt(7, "\r\n+CMS ERROR: 30\r\n"),
         "Модем не отправил часть 1: неизвестный абонент (модем ответил +CMS ERROR: 30)"},
        {"barred", refusedAt(7, "\r\n+CMS ERROR: 8\r\n"),
         "Модем не отправил часть 1: оператор запретил отправку (модем ответил +CMS ERROR: 8)"},
        {"PIN wanted", refusedAt(7, "\r\n+CMS ERROR: 311\r\n"),
         "Модем не отправил часть 1: нужен PIN-код SIM-карты (модем ответил +CMS ERROR: 311)"},
        {"SIM PUK", refusedAt(7, "\r\n+CMS ERROR: 316\r\n"),
         "Модем не отправил часть 1: SIM-карта заблокирована: нужен PUK-код (модем ответил +CMS "
         "ERROR: 316)"},
        {"a code without a name", refusedAt(7, "\r\n+CMS ERROR: 999\r\n"),
         "Модем не отправил часть 1: ошибка без описания (модем ответил +CMS ERROR: 999)"},
        {"no prompt", refusedAt(6, "\r\n+CMS ERROR: 304\r\n"),
         "Модем не отправил часть 1: Модем не выполнил команду AT+CMGS: модем не принял PDU (модем "
         "ответил +CMS ERROR: 304)"},
        {"not a modem",
         {ScriptedModem::step("AT", "\r\nhello\r\n")},
         "На порту /dev/ttyUSB0 не модем: нет ответа «OK» на команду AT за 2 секунды"},
        {"SIM PUK asked", refusedAt(3, "\r\n+CPIN: SIM PUK\r\n\r\nOK\r\n"),
         "SIM-карта заблокирована и просит PUK-код. Parlino его не вводит: разблокируйте "
         "SIM-карту в телефоне или через оператора"},
        {"a PIN wanted, none set", refusedAt(3, "\r\n+CPIN: SIM PIN\r\n\r\nOK\r\n"),
         "SIM-карта просит PIN-код: введите его в «Настройка модема»"},
    };
    for (const Case& c : cases) {
        const Outcome run = send(c.steps, "Hi");
        EXPECT_THAT(run.events, ElementsAre("started", "Отправлено 0 из 1",
                                            std::string("failed: ") + c.expected, "finished"))
            << c.name;
    }
}

TEST(ModemSend, APinGivenOnceAndNeverAgainOnceRefused) {
    MemoryMark mark;
    gates::modem::Access access = quiet();
    access.pin = "1234";
    // The mark is a local, so the deleter does nothing. send takes a copy of access, yet the
    // copies point to this one mark.
    access.pinMark = std::shared_ptr<gates::modem::PinMark>(&mark, [](auto*) {});
    auto withPin = [](const char* pinAnswer, std::vector<Step> after) {
        std::vector<Step> steps = opening();
        steps.resize(3);
        steps.push_back(ScriptedModem::step("AT+CPIN?", "\r\n+CPIN: SIM PIN\r\n\r\nOK\r\n"));
        steps.push_back(ScriptedModem::step("AT+CPIN=\"1234\"", pinAnswer));
        return with(steps, after);
    };
    const std::vector<Step> all = opening();
    // Starts at AT+CREG?, because an accepted PIN is followed by a second AT+CPIN? that the script
    // adds itself.
    const std::vector<Step> registered(all.begin() + 4, all.end());
    const Outcome taken =
        send(withPin(kOk, with({ScriptedModem::step("AT+CPIN?", "\r\n+CPIN: READY\r\n\r\nOK\r\n")},
                               with(registered, part(3)))),
             "Hi", access);
    EXPECT_THAT(taken.events,
                ElementsAre("started", "Отправлено 0 из 1", "Отправлено 1 из 1", "finished"));
    EXPECT_FALSE(mark.marked);

    // Error 16 is what sets the mark, so this run has to come before the last send, which depends
    // on it.
    const Outcome refused = send(withPin("\r\n+CME ERROR: 16\r\n", {}), "Hi", access);
    EXPECT_THAT(refused.events[2], HasSubstr("SIM-карта не приняла PIN-код"));
    EXPECT_TRUE(mark.marked);

    // Only digits are ever written after AT+CPIN=.
    gates::modem::Access odd = quiet();
    // The line break would end the command and make the rest a command of its own, so the PIN must
    // be checked before it is written.
    odd.pin = "12\r\nATD112;";
    const Outcome injected = send(withPin(kOk, {}), "Hi", odd);
    EXPECT_THAT(injected.events[2], HasSubstr("от 4 до 8 цифр"));
    EXPECT_THAT(injected.received, testing::Not(testing::Contains(HasSubstr("AT+CPIN="))));

    // The script would accept the PIN, but the mark must stop it from being written: a SIM locks
    // itself after a few wrong ones.
    const Outcome after = send(withPin(kOk, {}), "Hi", access);
    EXPECT_THAT(after.events[2], HasSubstr("уже отвергла сохранённый PIN-код"));
    EXPECT_THAT(after.received, testing::Not(testing::Contains(HasSubstr("AT+CPIN="))));
}

TEST(ModemSend, ASlowAnswerWaitedForUpTo30Seconds) {
    const Outcome slow = send(with(opening(), part(5, 25s)), "Hi");
    EXPECT_THAT(slow.events,
                ElementsAre("started", "Отправлено 0 из 1", "Отправлено 1 из 1", "finished"));

    // 200 letters make parts of 153 and 47. With no answer in time the first may or may not have
    // left, so it is noted as in doubt, not as sent, and the send stops although the script could
    // take the second.
    const std::string text(200, 'a');
    const Outcome late = send(with(with(opening(), part(5, 31s)), part(6)), text);
    EXPECT_THAT(
        late.events,
        ElementsAre("started", "Отправлено 0 из 2", "note: doubt=1",
                    "failed: " + composed::fill(composed::kModemPartTimeout, {"1"}), "finished"));
    EXPECT_EQ(commands(late).back(), "PDU") << "the second part never goes";
    EXPECT_EQ(commands(late).size(), 8u);
}

TEST(ModemSend, AModemUnpluggedMidSendCountsWhatLeft) {
    std::vector<Step> steps = with(opening(), part(5));
    // The second part gets its prompt but no answer to its PDU. Part 1 was confirmed and stays
    // counted; nothing tells whether part 2 left, so it is in doubt.
    steps.push_back({"", {{"\r\n> "}}, true});
    const Outcome run = send(steps, std::string(200, 'a'));
    EXPECT_THAT(
        run.events,
        ElementsAre("started", "Отправлено 0 из 2", "Отправлено 1 из 2", "note: doubt=2",
                    "failed: " + composed::fill(composed::kModemGone, {"1", "2"}), "finished"));
}

TEST(ModemSend, ARestSendsOnlyItsPartsWithTheirPlaces) {
    // 400 letters make three parts, of which only the third is asked for and scripted. Its header
    // must still count all three, or the phone could not join it to the parts sent earlier.
    const Outcome run =
        send(with(opening(), part(5)), std::string(400, 'a'), quiet(), false, {{3, {}, {}}});
    ASSERT_EQ(commands(run).back(), "PDU");
    // The header: 05 00 03, the reference, three parts, the third.
    EXPECT_THAT(run.received.back(), HasSubstr("0500034203"
                                               "03"));
}

// The 25 octets leave out the 00 for the centre: 2 for type and reference, 8 for the number, 14
// for two times and 1 for the status. The digits are swapped in pairs, so 835010325476 is
// 380501234567, the number send uses.
std::string report(int reference, int status) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X", reference);
    char st[8];
    std::snprintf(st, sizeof st, "%02X", status);
    return std::string("\r\n+CDS: 25\r\n0006") + hex +
           "0C91835010325476"
           "7210302100002172103021000521" +
           st + "\r\n";
}

TEST(ModemSend, ReportsLateAndOutOfOrderMakeTheMessageDelivered) {
    gates::modem::Access access;
    access.reports = true;
    // The reports hang on the answer to the last PDU, so they come once the parts are taken. 19
    // makes one of three, 99 and the unfinished 0x20 of 17 give no note, then 17 makes two and 18
    // completes the message.
    std::vector<Step> steps = with(with(with(opening(true), part(17)), part(18)), part(19));
    steps.back().answer.push_back({report(19, 0x00), 3s});
    steps.back().answer.push_back({report(99, 0x00), 1s});  // another message's
    steps.back().answer.push_back({report(17, 0x20), 1s});  // still trying
    steps.back().answer.push_back({report(17, 0x00), 20s});
    steps.back().answer.push_back({report(18, 0x00), 120s});
    const Outcome run = send(steps, std::string(400, 'a'), access);
    ASSERT_GE(run.events.size(), 6u);
    EXPECT_THAT(run.events, ElementsAre("started", "Отправлено 0 из 3", "Отправлено 1 из 3",
                                        "Отправлено 2 из 3", "Отправлено 3 из 3",
                                        "note: message-id=17,18,19@+380501234567", "finished",
                                        "note: delivery=Partly:1:3", "note: delivery=Partly:2:3",
                                        "note: delivery=Delivered"));
    EXPECT_TRUE(run.notes.back().last);
    EXPECT_EQ(run.notes.back().shown, "Доставлено");
    // Every part asked for its report.
    for (const auto& r : run.received) {
        if (!r.starts_with("AT")) {
            // 0x71 is 0x01 for a submit, 0x10 for a validity period, 0x20 for the report and 0x40
            // for the header of a long text.
            EXPECT_EQ(r.substr(2, 2), "71") << "SMS-SUBMIT, report asked, header";
        }
    }
}

TEST(ModemSend, AModemThatWantsReportsAcknowledgedGetsAtCnmaForEach) {
    gates::modem::Access access = quiet();
    access.reports = true;
    std::vector<Step> steps = opening();
    // Service 0 is refused, so the send must fall back to service 1, under which a report is
    // acknowledged; the AT+CNMA step therefore stands after the report.
    steps.push_back(ScriptedModem::step("AT+CSMS=0", "\r\n+CMS ERROR: 303\r\n"));
    steps.push_back(ScriptedModem::step("AT+CSMS=1", "\r\n+CSMS: 1,1,1\r\n\r\nOK\r\n"));
    steps.push_back(ScriptedModem::step("AT+CNMI=2,1,0,1,0", kOk));
    steps = with(steps, part(4));
    steps.back().answer.push_back({report(4, 0x00), 2s});
    steps.push_back(ScriptedModem::step("AT+CNMA", kOk));
    const Outcome run = send(steps, "Hi", access);
    EXPECT_EQ(run.received.back(), "AT+CNMA");
    EXPECT_EQ(run.notes.back().value, "Delivered");
}

TEST(ModemSend, AnUndeliverablePartFailsTheMessage) {
    gates::modem::Access access;
    access.reports = true;
    std::vector<Step> steps = with(opening(true), part(4));
    // 0x46 is final, unlike the 0x20 of a part still being tried, so one report settles the
    // message.
    steps.back().answer.push_back({report(4, 0x46), 5s});
    const Outcome run = send(steps, "Hi", access);
    ASSERT_FALSE(run.notes.empty());
    EXPECT_EQ(run.notes.back().value, "Failed");
    EXPECT_EQ(run.notes.back().shown, "Не доставлено: истёк срок хранения SMS");
    EXPECT_TRUE(run.notes.back().last);
}

TEST(ModemSend, NoReportsWithinTheWaitLeaveTheStateUnknown) {
    gates::modem::Access access;
    access.reports = true;
    // No report is scripted, so the wait runs out; the part did go, hence unknown and not failed.
    const Outcome run = send(with(opening(true), part(4)), "Hi", access);
    ASSERT_FALSE(run.notes.empty());
    EXPECT_EQ(run.notes.back().kind, "delivery-unknown");
    EXPECT_TRUE(run.notes.back().last);
}

}  // namespace
