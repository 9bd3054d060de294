/*
 * Checks gates::EmailGate without sockets: how it counts and cuts a text, what it refuses, and the
 * dialogue it holds over a ScriptedLink in memory. count, parts and refusal are called directly on
 * a gate from gateFor. sendOver runs a whole send in a RecordingContext and returns the events,
 * while the link keeps the commands and texts for the test to look at afterwards. The link must
 * therefore outlive the run, and each test owns its own.
 */
#include "gates/logic/email_gate.h"

#include <gtest/gtest.h>

#include "gates/logic/email_parts.h"
#include "net/logic/smtp_wire.h"
#include "servers/smtp_faults.h"
#include "support/recording_context.h"
#include "support/scripted_link.h"

namespace {

gates::Outgoing message(std::string subject, std::string text) {
    return {"0501234567", "sms.op.ua", std::move(subject), std::move(text), false};
}

// The own address and the subject "Hello" leave 139 characters a part.
gates::EmailGate gateFor(std::string ownAddress = "ivan@mail.ua") {
    return gates::EmailGate(std::move(ownAddress), "mx.test", {});
}

std::vector<std::string> sendOver(ScriptedLink& link, const gates::Outgoing& outgoing,
                                  bool stop = false) {
    auto gate = gateFor();
    // The link lives in the test; the gate gets a handle that leaves it there.
    RecordingContext context(
        [&link] { return std::shared_ptr<net::ByteLink>(&link, [](net::ByteLink*) {}); },
        {{}, {}, "localhost"});
    // Set before the run, so the gate finds the request at its first check.
    context.stop = stop;
    return context.run(gate, outgoing);
}

}  // namespace

// Address, subject and text share 156 characters: 156 - 20 - 10 leaves 126, so 127 characters need
// a second part. With 150 and 6 nothing is left and the count is 0 messages, while 150 and 5 leave
// one character a part. The number of characters is reported even when no part fits.
TEST(EmailGate, CountsByTheOwnAddressAndTheSubject) {
    struct Case {
        const char* name;
        std::string ownAddress;
        std::string subject;
        std::size_t length;
        int messages;
    };
    const Case cases[] = {
        {"20 and 10 leave 126", std::string(20, 'a'), std::string(10, 's'), 126, 1},
        {"one more", std::string(20, 'a'), std::string(10, 's'), 127, 2},
        {"empty text is one part", "a@b", "", 0, 1},
        {"no room at all", std::string(150, 'a'), std::string(6, 's'), 10, 0},
        {"one character a part", std::string(150, 'a'), std::string(5, 's'), 3, 3},
    };
    for (const auto& c : cases) {
        auto gate = gateFor(c.ownAddress);
        auto counts = gate.count(message(c.subject, std::string(c.length, 'x')));
        EXPECT_EQ(counts.characters, static_cast<int>(c.length)) << c.name;
        EXPECT_EQ(counts.messages, c.messages) << c.name;
    }
}

TEST(EmailGate, PartsAndTheirSubjects) {
    auto gate = gateFor();
    // 139 + 139 + 1 characters: two full parts and a third with a single letter.
    const std::string text = std::string(139, 'a') + std::string(139, 'b') + "c";
    auto parts = gate.parts(message("Hello", text));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], (gates::Part{1, std::string(139, 'a'), "Hello"}));
    // Later parts keep only the first letter of the subject, followed by the part's number.
    EXPECT_EQ(parts[1], (gates::Part{2, std::string(139, 'b'), "H2"}));
    EXPECT_EQ(parts[2], (gates::Part{3, "c", "H3"}));
    // Without a subject a part holds 156 - 12 = 144 characters, so 200 make two. The first stays
    // untitled and the second is named by its number alone.
    auto untitled = gate.parts(message("", std::string(200, 'a')));
    ASSERT_EQ(untitled.size(), 2u);
    EXPECT_EQ(untitled[0].subject, "");
    EXPECT_EQ(untitled[1].subject, "2");
}

TEST(EmailGate, RefusesWhatWouldBreakAProtocolLine) {
    auto gate = gateFor();
    // Pointers to members let one loop spoil each field in turn, on a fresh message every time.
    for (auto broken :
         {&gates::Outgoing::number, &gates::Outgoing::operatorDomain, &gates::Outgoing::subject}) {
        auto o = message("Hello", "text");
        // The length is given because the text starts with a NUL, at which a plain C string would
        // end and add nothing.
        o.*broken += std::string("\0RSET", 5);
        EXPECT_TRUE(gate.refusal(o));
    }
    EXPECT_TRUE(gateFor("a@b\r\nRSET").refusal(message("", "x")));
    // 160 characters of address alone exceed the 156 available, so no text could fit.
    EXPECT_TRUE(gateFor(std::string(160, 'a')).refusal(message("", "x")));
    EXPECT_FALSE(gate.refusal(message("Hello", "text")));
    // Without the operator's domain the mail would go to "number@".
    auto noOperator = message("Hello", "text");
    noOperator.operatorDomain.clear();
    EXPECT_TRUE(gate.refusal(noOperator));
}

// Every row of the fault table, the server's bytes split as the row says.
TEST(EmailGate, FaultTableInMemory) {
    for (const auto& c : smtp_faults::cases()) {
        SCOPED_TRACE(c.name);
        ScriptedLink link(c.greeting, smtp_faults::script(c));
        // The length fills kParts parts exactly, which keeps the total in step with the table.
        auto events = sendOver(link, message("Hello", std::string(139 * smtp_faults::kParts, 'a')));
        smtp_faults::expectReported(events, c);
        // A text may have arrived without being confirmed, so the link can hold more of them than
        // were counted as sent.
        EXPECT_GE(link.bodies(), static_cast<std::size_t>(c.partsOut));
        EXPECT_TRUE(link.closedByClient());
    }
}

// The script answers the second final dot with 554. Part 1 stays counted, the failure follows it,
// part 3 is never begun, and the client still says QUIT.
TEST(EmailGate, AfterAFailedPartTheSendIsOverBeforeTheGoodbye) {
    ScriptedLink link(
        smtp_faults::reply("220 ok"),
        smtp_faults::script({"", {}, {{".", 2, smtp_faults::reply("554 no")}}, "", 0}));
    auto events = sendOver(link, message("Hello", std::string(139 * 3, 'a')));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "Отправлено 0 из 3", "Отправлено 1 из 3",
                                                std::string("failed: ") + gates::kSendFailure,
                                                "finished"}));
    EXPECT_EQ(link.commands().back(), "QUIT");
}

TEST(EmailGate, TheDialogueAndTheMailByteForByte) {
    ScriptedLink link(smtp_faults::reply("220 ok"), smtp_script::willing);
    // The subject is four Windows-1251 letters, which must go out as the same bytes.
    sendOver(link, message("\xd2\xe5\xec\xe0", ".a\r\n.\r\nb."));
    EXPECT_EQ(link.commands(),
              (std::vector<std::string>{"HELO ivan", "RSET", "MAIL FROM:<ivan@mail.ua>",
                                        "RCPT TO:<0501234567@sms.op.ua>", "DATA", "QUIT"}));
    ASSERT_EQ(link.bodies(), 1u);
    // Five commands come first, so the text is at index 5. Lines starting with a dot carry a
    // second one, "b." does not, and the dot that ends the mail isn't part of the received text.
    EXPECT_EQ(link.received()[5].text,
              "From: ivan<ivan@mail.ua>\r\nTo: 0501234567@sms.op.ua\r\n"
              "Subject: \xd2\xe5\xec\xe0\r\nX-Mailer: Wirepost\r\nMime-Version: 1.0\r\n"
              "Content-Type: text/plain; charset=us-ascii\r\n\r\n\r\n..a\r\n..\r\nb.\r\n");
}

// The total of 3 is already reported when the stop is seen; no RSET follows the greeting.
TEST(EmailGate, StopTakesEffectBeforeTheNextPart) {
    ScriptedLink link(smtp_faults::reply("220 ok"), smtp_script::willing);
    auto events = sendOver(link, message("Hello", std::string(400, 'a')), true);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "Отправлено 0 из 3", "finished"}));
    EXPECT_EQ(link.commands(), (std::vector<std::string>{"HELO ivan", "QUIT"}));
}
