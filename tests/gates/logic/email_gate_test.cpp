/*
 * Checks the e-mail gate's rules without a network: how a message is counted and cut, what is
 * refused, and the exact lines sent for each kind of server. Most tests go through sendOver(),
 * which runs a gate over a ScriptedLink, an in-memory connection whose answers come from a script,
 * and returns the events reported. The link records what the client sent, so a test reads both
 * sides after the run: events from the context, commands and bodies from the link. Counting,
 * cutting and refusing are asked of the gate directly, with no link at all.
 */
#include "gates/logic/email_gate.h"

#include <gtest/gtest.h>

#include "common/cp1251.h"
#include "gates/logic/email_parts.h"
#include "net/logic/smtp_login.h"
#include "net/logic/smtp_wire.h"
#include "servers/smtp_faults.h"
#include "support/recording_context.h"
#include "support/scripted_link.h"

namespace {

// The cases' subjects and texts are written in the code page.
gates::Outgoing message(const std::string& subject, const std::string& text) {
    return {"0501234567", "sms.op.ua", cp1251::toUtf8(subject), cp1251::toUtf8(text), false};
}

// A constant date and id let the whole mail be written out in the test below.
gates::MailStamp fixedStamp() {
    return {"Sun, 03 Jan 2027 20:24:34 +0200", "a1"};
}

// The own address and the subject "Hello" leave 139 characters a part.
gates::EmailGate gateFor(std::string ownAddress = "ivan@mail.ua", net::SmtpLogin login = {}) {
    return gates::EmailGate(std::move(ownAddress), "mx.test", std::move(login), fixedStamp);
}

// The test keeps the link and looks into it after the send. When details is given, it receives
// what the context noted beside the events, such as the server's own words.
std::vector<std::string> sendOver(ScriptedLink& link, const gates::Outgoing& outgoing,
                                  bool stop = false, net::SmtpLogin login = {},
                                  std::vector<std::string>* details = nullptr) {
    auto gate = gateFor("ivan@mail.ua", std::move(login));
    // The link lives in the test; the gate gets a handle that leaves it there.
    RecordingContext context(
        [&link] { return std::shared_ptr<net::ByteLink>(&link, [](net::ByteLink*) {}); },
        {{}, {}, "desk.test"});
    context.stop = stop;
    auto events = context.run(gate, outgoing);
    if (details) {
        *details = context.details;
    }
    return events;
}

// A willing server whose EHLO offers sign-in, and 8BITMIME where asked; the
// first command starting with refusedVerb gets refusal instead.
smtp_script::Script offering(bool eightBit, std::string refusedVerb = {},
                             std::string refusal = {}) {
    // Captures by copy, since the script outlives the arguments of this call. It keeps no count,
    // so the answer depends only on the command at hand. The checks on r.body keep a mail text
    // that happens to begin with a verb from being taken for a command. EHLO is answered first, so
    // it cannot be the refused verb.
    return [=](const smtp_script::Received& r) -> smtp_script::Answer {
        if (!r.body && r.text.starts_with("EHLO")) {
            return {std::string("250-mx\r\n250-AUTH PLAIN\r\n") +
                    (eightBit ? "250-8BITMIME\r\n" : "") + "250 SIZE 100000\r\n"};
        }
        if (!refusedVerb.empty() && !r.body && r.text.starts_with(refusedVerb)) {
            return {refusal + "\r\n"};
        }
        return smtp_script::willing(r);
    };
}

}  // namespace

// The rows agree on one sum: own address, subject and part come to 156 characters. 20 + 10 leaves
// 126, so 126 characters are one message and 127 are two. 150 + 5 leaves one, so three characters
// need three messages, and 150 + 6 leaves none, which gives a count of 0. An empty text still
// counts as one message.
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

// The first part carries the whole subject, later ones its first character and the part's number.
// The room per part is still worked out from the whole subject, so the second part also holds 139
// characters although "H2" is shorter than "Hello".
TEST(EmailGate, PartsAndTheirSubjects) {
    auto gate = gateFor();
    const std::string text = std::string(139, 'a') + std::string(139, 'b') + "c";
    auto parts = gate.parts(message("Hello", text));
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0], (gates::Part{1, std::string(139, 'a'), "Hello"}));
    EXPECT_EQ(parts[1], (gates::Part{2, std::string(139, 'b'), "H2"}));
    EXPECT_EQ(parts[2], (gates::Part{3, "c", "H3"}));
    // With no subject the limit is 156 - 12 = 144, so 200 characters make two parts. The first has
    // no subject and the second has the bare number.
    auto untitled = gate.parts(message("", std::string(200, 'a')));
    ASSERT_EQ(untitled.size(), 2u);
    EXPECT_EQ(untitled[0].subject, "");
    EXPECT_EQ(untitled[1].subject, "2");
}

TEST(EmailGate, RefusesWhatWouldBreakAProtocolLine) {
    auto gate = gateFor();
    // Pointers to members let one loop spoil each of the three fields in turn, always starting
    // from a good message, so a refusal can only come from the field just changed.
    for (auto broken :
         {&gates::Outgoing::number, &gates::Outgoing::operatorDomain, &gates::Outgoing::subject}) {
        auto o = message("Hello", "text");
        // The length is given because the string would otherwise end at the zero byte and add
        // nothing.
        o.*broken += std::string("\0RSET", 5);
        EXPECT_TRUE(gate.refusal(o));
    }
    EXPECT_TRUE(gateFor("a@b\r\nRSET").refusal(message("", "x")));
    // 160 characters of address leave no room for text, so the message is refused rather than cut
    // into parts of nothing.
    EXPECT_TRUE(gateFor(std::string(160, 'a')).refusal(message("", "x")));
    EXPECT_TRUE(gate.refusal(message("Hello", std::string("te\0xt", 5))));
    EXPECT_FALSE(gate.refusal(message("Hello", "text")));
    // A port in the host and another in the port setting: which one was meant?
    net::SmtpLogin otherPort;
    // Two different ports are refused since neither can be preferred; the same port given twice is
    // no contradiction and passes.
    otherPort.port = "587";
    EXPECT_TRUE(gates::EmailGate("a@b", "mx.test:2525", otherPort).refusal(message("", "x")));
    otherPort.port = "2525";
    EXPECT_FALSE(gates::EmailGate("a@b", "mx.test:2525", otherPort).refusal(message("", "x")));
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
        // Exactly kParts full parts, as the table's expectations assume. The link may have taken
        // more bodies than the parts reported, because a body can arrive and its confirmation be
        // lost. Whatever the fault, the client has to close its end.
        auto events = sendOver(link, message("Hello", std::string(139 * smtp_faults::kParts, 'a')));
        smtp_faults::expectReported(events, c);
        EXPECT_GE(link.bodies(), static_cast<std::size_t>(c.partsOut));
        EXPECT_TRUE(link.closedByClient());
    }
}

TEST(EmailGate, AfterAFailedPartTheSendIsOverBeforeTheGoodbye) {
    // The row answers the end of the second mail with 554. The first part is therefore reported as
    // sent, the second fails, and the third is not tried. The dialogue itself is still sound, so
    // the client leaves with QUIT.
    ScriptedLink link(
        smtp_faults::reply("220 ok"),
        smtp_faults::script({"", {}, {{".", 2, smtp_faults::reply("554 no")}}, "", 0}));
    auto events = sendOver(link, message("Hello", std::string(139 * 3, 'a')));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "Отправлено 0 из 3", "Отправлено 1 из 3",
                                                std::string("failed: ") + gates::kSendFailure,
                                                "finished"}));
    EXPECT_EQ(link.commands().back(), "QUIT");
}

// The subject alone is Cyrillic, yet the charset of the text becomes windows-1251 as well and
// quoted-printable is announced. The text is shown as it travels: a dot at the start of a line is
// doubled, so ".a" goes as "..a" and "." as "..", while the dot that ends "b." is left alone.
TEST(EmailGate, TheDialogueAndTheMailByteForByte) {
    ScriptedLink link(smtp_faults::reply("220 ok"), smtp_script::willing);
    sendOver(link, message("\xd2\xe5\xec\xe0", ".a\r\n.\r\nb."));
    EXPECT_EQ(link.commands(),
              (std::vector<std::string>{"HELO desk.test", "RSET", "MAIL FROM:<ivan@mail.ua>",
                                        "RCPT TO:<0501234567@sms.op.ua>", "DATA", "QUIT"}));
    ASSERT_EQ(link.bodies(), 1u);
    // received() holds commands and bodies in one sequence: five commands up to DATA take 0 to 4,
    // so the mail is at 5 and QUIT follows it.
    EXPECT_EQ(link.received()[5].text,
              "From: ivan<ivan@mail.ua>\r\nTo: 0501234567@sms.op.ua\r\n"
              "Date: Sun, 03 Jan 2027 20:24:34 +0200\r\nMessage-ID: <a1@desk.test>\r\n"
              "Subject: =?windows-1251?B?0uXs4A==?=\r\nX-Mailer: Wirepost\r\nMime-Version: 1.0\r\n"
              "Content-Type: text/plain; charset=windows-1251\r\n"
              "Content-Transfer-Encoding: quoted-printable\r\n\r\n\r\n..a\r\n..\r\nb.\r\n");
}

// How the server greets and what it offers decide the dialogue and how the text travels.
TEST(EmailGate, DialoguesByWhatTheServerOffers) {
    // Without security the client greets with HELO and learns of no extensions. With TLS it greets
    // with EHLO, and then both 8-bit text and signing in become possible.
    net::SmtpLogin tls;
    tls.security = smtp::Security::Tls;
    net::SmtpLogin signIn = tls;
    signIn.user = "ivan";
    signIn.password = "pw";
    const std::string cyrillic = "\xcf\xf0\xe8\xe2\xe5\xf2";
    const std::string longSubject(40, '\xe0');
    const std::string rcpt = "RCPT TO:<0501234567@sms.op.ua>";
    struct Case {
        const char* name;
        net::SmtpLogin login;
        smtp_script::Script script;
        std::string subject;
        std::string text;
        std::vector<std::string> commands;
        std::vector<std::string> inBody;  // none: no body went
        std::string failure = {};         // the start of the failure reported
        std::string detail = {};
    };
    const Case cases[] = {
        {"ASCII after HELO",
         {},
         smtp_script::willing,
         "Hello",
         "Hi",
         {"HELO desk.test", "RSET", "MAIL FROM:<ivan@mail.ua>", rcpt, "DATA", "QUIT"},
         {"Subject: Hello\r\n", "charset=us-ascii\r\n\r\n\r\nHi\r\n"}},
        {"Cyrillic text after HELO: quoted-printable",
         {},
         smtp_script::willing,
         "Hello",
         cyrillic,
         {"HELO desk.test", "RSET", "MAIL FROM:<ivan@mail.ua>", rcpt, "DATA", "QUIT"},
         {"charset=windows-1251\r\nContent-Transfer-Encoding: quoted-printable\r\n",
          "\r\n=CF=F0=E8=E2=E5=F2\r\n"}},
        {"Cyrillic text where 8BITMIME is offered: as it is",
         tls,
         offering(true),
         "Hello",
         cyrillic,
         {"EHLO desk.test", "RSET", "MAIL FROM:<ivan@mail.ua> BODY=8BITMIME", rcpt, "DATA", "QUIT"},
         {"charset=windows-1251\r\nContent-Transfer-Encoding: 8bit\r\n",
          "\r\n" + cyrillic + "\r\n"}},
        {"Cyrillic text after an EHLO without 8BITMIME",
         tls,
         offering(false),
         "Hello",
         cyrillic,
         {"EHLO desk.test", "RSET", "MAIL FROM:<ivan@mail.ua>", rcpt, "DATA", "QUIT"},
         {"Content-Transfer-Encoding: quoted-printable\r\n", "=CF=F0=E8=E2=E5=F2"}},
        {"a long Cyrillic subject folds; its mail holds no 8-bit byte to announce",
         tls,
         offering(true),
         longSubject,
         "Hi",
         {"EHLO desk.test", "RSET", "MAIL FROM:<ivan@mail.ua>", rcpt, "DATA", "QUIT"},
         {"Subject: =?windows-1251?B?4ODg4ODg4ODg4ODg4ODg4ODg4ODg4ODg4ODg4ODg4ODg4ODg?=\r\n"
          " =?windows-1251?B?4ODg4A==?=\r\nX-Mailer"}},
        {"a refused recipient: no DATA",
         {},
         offering(false, "RCPT", "550 5.1.1 no such user"),
         "Hello",
         "Hi",
         {"HELO desk.test", "RSET", "MAIL FROM:<ivan@mail.ua>", rcpt, "QUIT"},
         {},
         gates::kSendFailure,
         "550 5.1.1 no such user"},
        {"a refused sign-in is left with QUIT",
         signIn,
         offering(true, "AUTH", "535 5.7.8 bad credentials"),
         "Hello",
         "Hi",
         {"EHLO desk.test", "AUTH PLAIN " + smtp::authPlainResponse("ivan", "pw"), "QUIT"},
         {},
         "Сервер отказал во входе: 535 5.7.8 bad credentials"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedLink link(smtp_faults::reply("220 ok"), c.script);
        // Lets the handshake succeed for the rows that ask for TLS; the other rows do not ask for
        // one.
        link.tlsWorks = true;
        std::vector<std::string> details;
        auto events = sendOver(link, message(c.subject, c.text), false, c.login, &details);
        EXPECT_EQ(link.commands(), c.commands);
        // An empty inBody is itself an expectation: the server refused something before DATA, and
        // no mail text may have left.
        EXPECT_EQ(link.bodies(), c.inBody.empty() ? 0u : 1u);
        for (const auto& piece : c.inBody) {
            ASSERT_EQ(link.bodies(), 1u);
            // The mail comes right after DATA, and commands end with DATA and QUIT. With six
            // commands DATA is at 4 in received() and the mail at 5, which is the number of
            // commands less one.
            EXPECT_NE(link.received()[c.commands.size() - 1].text.find(piece), std::string::npos)
                << piece;
        }
        if (c.failure.empty()) {
            EXPECT_EQ(events[events.size() - 2], "Отправлено 1 из 1");
        } else {
            ASSERT_GE(events.size(), 2u);
            EXPECT_TRUE(events[events.size() - 2].starts_with("failed: " + c.failure))
                << events[events.size() - 2];
            if (!c.detail.empty()) {
                EXPECT_EQ(details, std::vector<std::string>{c.detail});
            }
        }
        EXPECT_TRUE(link.closedByClient());
    }
}

// The number is the address's local part: only a number goes there, however written.
TEST(EmailGate, TheNumbersTakenAndRefused) {
    struct Case {
        std::string typed;
        std::string recipient;  // empty: refused
    };
    // Spaces, dashes, dots and brackets are dropped, and a plus is kept if it comes before the
    // first digit. At least one digit has to remain, so "+" and "--" are refused like an empty
    // field. Any other character refuses the whole number instead of being dropped: "050123456a"
    // must not turn into a shorter number that belongs to someone else.
    const Case cases[] = {
        {"0501234567", "0501234567@sms.op.ua"},
        {"050 123", "050123@sms.op.ua"},
        {"050 123-45-67", "0501234567@sms.op.ua"},
        {"(050) 123.45.67", "0501234567@sms.op.ua"},
        {"+380501234567", "+380501234567@sms.op.ua"},
        {"+38 (050) 123 45 67", "+380501234567@sms.op.ua"},
        {"", ""},
        {"   ", ""},
        {"+", ""},
        {"--", ""},
        {"abc", ""},
        {"050123456a", ""},
        {"38+0501234567", ""},
        {"0501234567@evil.example> NOTIFY=NEVER", ""},
        {"0501234567>", ""},
        {"<0501234567", ""},
        {"0501234567,0507654321", ""},
        {"0501234567\xb9", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedLink link(smtp_faults::reply("220 ok"), smtp_script::willing);
        gates::Outgoing o = message("Hello", "Hi");
        o.number = c.typed;
        auto events = sendOver(link, o);
        if (c.recipient.empty()) {
            ASSERT_EQ(events.size(), 1u);
            EXPECT_TRUE(events[0].starts_with("failed: ")) << events[0];
            // The refusal has to come before the link is opened, so the single event goes with no
            // connection at all.
            EXPECT_EQ(link.connections(), 0);
        } else {
            auto commands = link.commands();
            ASSERT_GE(commands.size(), 4u);
            // RCPT is the fourth command, after HELO, RSET and MAIL. The cleaned number has to
            // appear both here and in the To header, so that the envelope and the mail name the
            // same recipient.
            EXPECT_EQ(commands[3], "RCPT TO:<" + c.recipient + ">");
            ASSERT_EQ(link.bodies(), 1u);
            EXPECT_NE(link.received()[5].text.find("To: " + c.recipient + "\r\n"),
                      std::string::npos);
        }
    }
}

// The stop is set before the send starts, and the message would take three parts. The client
// greets and then leaves without beginning a mail: the stop is noticed between the greeting and
// the first RSET, and it ends the send with "finished" and no failure.
TEST(EmailGate, StopTakesEffectBeforeTheNextPart) {
    ScriptedLink link(smtp_faults::reply("220 ok"), smtp_script::willing);
    auto events = sendOver(link, message("Hello", std::string(400, 'a')), true);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "Отправлено 0 из 3", "finished"}));
    EXPECT_EQ(link.commands(), (std::vector<std::string>{"HELO desk.test", "QUIT"}));
}
